/*
 * Holds plain data that other code fills in and reads back; nothing here is checked or computed.
 * Attributes live in two parallel lists that setAttribute keeps in step, while setting the themes
 * replaces the whole list. The critic reads themes and attributes, then stores its coefficients,
 * score and tip here.
 */
#pragma once
// The record of one film: what the player chose, what the critic said and what it took.
#include <string>
#include <vector>

namespace gameDisplay::filmsPanel {

class Film {
 public:
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  // Replaces the value of an id already held, else appends the id.
  void setAttribute(const std::string& id, int value);
  // Entry i here belongs to entry i of getAttributeValues; both are references into the film, so a
  // later setAttribute shows through them.
  const std::vector<std::string>& getAttributeIds() const { return aAttIds_; }
  const std::vector<int>& getAttributeValues() const { return aAttValues_; }
  void setThemesIds(const std::vector<std::string>& ids) { aThemes_ = ids; }
  const std::vector<std::string>& getThemesIds() const { return aThemes_; }
  void setProductionPercent(double p) { productionPercent_ = p; }
  void setAdsPercent(double p) { adsPercent_ = p; }
  double getAdsPercent() const { return adsPercent_; }
  void setFilmScore(double s) { filmScore_ = s; }
  double getFilmScore() const { return filmScore_; }
  void setBudget(double b) { budget_ = b; }
  double getBudget() const { return budget_; }
  void setBoxOffice(double b) { boxOffice_ = b; }
  double getBoxOffice() const { return boxOffice_; }
  void setThemesCoef(double c) { themesCoef_ = c; }
  double getThemesCoef() const { return themesCoef_; }
  void setAttributesCoef(double c) { attributesCoef_ = c; }
  double getAttributesCoef() const { return attributesCoef_; }
  void setTipReview(const std::string& t) { tipReview_ = t; }
  const std::string& getTipReview() const { return tipReview_; }

 private:
  std::string name_ = "Noname film";
  // Must stay the same length as aAttValues_, since an index found here is used there unchecked.
  std::vector<std::string> aAttIds_;
  std::vector<int> aAttValues_;
  std::vector<std::string> aThemes_;
  double productionPercent_ = 0;
  double adsPercent_ = 0;
  double filmScore_ = 0;
  double budget_ = 0;
  double boxOffice_ = 0;
  // Both coefficients read as 1 until a rating overwrites them, whereas the score starts at 0.
  double themesCoef_ = 1;
  double attributesCoef_ = 1;
  std::string tipReview_ = "None";
};

}  // namespace gameDisplay::filmsPanel
