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

 protected:
  void addCoef(const std::string& a, const std::string& b, double coef);

 private:
  std::vector<std::string> aFirst_, aSecond_;
  std::vector<double> aCoefs_;
};

}  // namespace gameDisplay::filmsPanel::res
