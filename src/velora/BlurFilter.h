#pragma once
// A blur on an object's look; cached, the blurred picture is frozen until clearCache().
namespace velora {

class BlurFilter {
 public:
  // blur in units; resolution is the fraction of full size the picture is made at (0..1].
  explicit BlurFilter(double blur = 1, double resolution = 1)
      : blur_(blur), resolution_(resolution) {}

  double blur() const { return blur_; }
  void setBlur(double b) {
    blur_ = b;
    ++generation_;
  }
  double resolution() const { return resolution_; }
  void setResolution(double r) {
    resolution_ = r;
    ++generation_;
  }

  // Freezes the next picture made and shows it from then on.
  void cache() {
    cached_ = true;
    ++generation_;
  }
  // Lets the picture follow the object again.
  void clearCache() {
    cached_ = false;
    ++generation_;
  }
  bool isCached() const { return cached_; }
  // Bumped on every change, so a drawer knows its frozen picture is stale.
  unsigned long long generation() const { return generation_; }

 private:
  double blur_, resolution_;
  bool cached_ = false;
  unsigned long long generation_ = 1;
};

}  // namespace velora
