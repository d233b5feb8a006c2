#pragma once
// The attributes each theme, and some theme pairs, want more points on.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel::res {

class ThemeAttributes {
 public:
  ThemeAttributes();
  // The list of the first row of that theme; empty when it has none.
  std::vector<std::string> getAttributes(const std::string& theme) const;
  // The extra list of the first pair row holding both ids in either order; empty when none.
  std::vector<std::string> getAttributesCombo(const std::string& a, const std::string& b) const;

 private:
  struct ThemeRow {
    std::string theme;
    std::vector<std::string> atts;
  };
  struct PairRow {
    std::string a, b;
    std::vector<std::string> atts;
  };
  std::vector<ThemeRow> themeRows_;
  std::vector<PairRow> pairRows_;
};

}  // namespace gameDisplay::filmsPanel::res
