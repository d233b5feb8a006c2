#pragma once
// Anything the juggler advances.
namespace velora {

class Juggler;

class Animatable {
 public:
  virtual ~Animatable() = default;
  // Moves the animation on by seconds.
  virtual void advanceTime(double seconds) = 0;
  // Whether it is done; the juggler then drops it.
  virtual bool isComplete() const = 0;
  // The object it animates, for removeTweens/containsTweens (null for none).
  virtual const void* animationTarget() const { return nullptr; }
};

}  // namespace velora
