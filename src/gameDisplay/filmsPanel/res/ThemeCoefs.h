#pragma once
// Base of the theme pair tables: how well two themes go together, from 1 to 9.5.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::res {

class ThemeCoefs {
 public:
  static constexpr double NO_ROW = 5;
  virtual ~ThemeCoefs() = default;
  // The first row holding the two ids in either order; 5 when none does.
  double getCoef(const std::string& a, const std::string& b) const;
  // The rows as added, three parallel lists.
  const std::vector<std::string>& getFirstIds() const { return aFirst_; }
  const std::vector<std::string>& getSecondIds() const { return aSecond_; }
  const std::vector<double>& getCoefs() const { return aCoefs_; }

 protected:
  void addCoef(const std::string& a, const std::string& b, double coef);

 private:
  std::vector<std::string> aFirst_, aSecond_;
  std::vector<double> aCoefs_;
};

}  // namespace gameDisplay::filmsPanel::res
