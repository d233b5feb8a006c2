/*
 * Turns stock and production into a set of buyers' offers. The constructor fills the list of
 * buyers once; generate() then walks the traded goods, has generateFor() draw six accepted offers
 * for each good held at 1 or more, and sorts the result. One static table ties each good to the
 * name of its production rate and fixes the order of the goods. The offers carry raw pointers to
 * buyers owned by the generator, so a set must not outlive it.
 */
#include "gameDisplay/marketPanel/OffersGenerator.h"

#include <cmath>

#include "AppStrings.h"
#include "engine/Informator.h"
#include "engine/utils/ArrayMods.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceCosts.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "velora/Random.h"

namespace gameDisplay::marketPanel {

namespace {

struct TradedGood {
  const char* resType;
  const char* profitName;
};

const std::vector<TradedGood>& tradedGoods() {
  // The order of the rows is the order of the goods in a generated set, and a good without a row
  // gets no offers.
  static const std::vector<TradedGood> goods{
      {ResourceTypes::WOOD, InformatorNames::WOOD_PROFIT_IN_SEC},
      {ResourceTypes::TIMBER, InformatorNames::TIMBER_PROFIT_IN_SEC},
      {ResourceTypes::METAL, InformatorNames::METAL_PROFIT_IN_SEC},
      {ResourceTypes::PROCESSOR, InformatorNames::PROCESSOR_PROFIT_IN_SEC},
      {ResourceTypes::SMARTPHONE, InformatorNames::SMARTPHONE_PROFIT_IN_SEC},
      {ResourceTypes::OIL, InformatorNames::OIL_PROFIT_IN_SEC},
      {ResourceTypes::CAR, InformatorNames::CAR_PROFIT_IN_SEC},
      {ResourceTypes::PROPERTY, InformatorNames::PROPERTY_PROFIT_IN_SEC},
  };
  return goods;
}

}  // namespace

OffersGenerator::OffersGenerator(const engine::Informator& informator,
                                 const ResourceStorage& resourceStorage)
    : informator_(informator), resourceStorage_(resourceStorage) {
  constexpr double none = Buyer::UMLIMITED;
  auto buyer = [this](std::string name, const char* icon, std::uint32_t color, double minCoef,
                      double maxCoef, double maxNum) {
    // Each buyer is a heap object of its own, so its address stays the same when the vector grows;
    // BuyerOffer relies on that.
    auto b = std::make_unique<Buyer>(std::move(name), icon, color);
    b->addRequirement(ResourceTypes::ANY, minCoef, maxCoef, 1, maxNum);
    aBuyers_.push_back(std::move(b));
  };
  buyer("Pear Computers", "iComIcon11", 0xD53F76, 1.2, 2.2, none);
  buyer("Halvek Games", "iComIcon15", 0xFFB220, 1.3, 2.3, none);
  buyer("Pi.Mobile Company", "iComIcon14", 0xFF723B, 0.8, 2, none);
  buyer("Invest Group", "iComIcon12", 0xFCC417, 1.1, 2, 500000);
  buyer("Gaming Arts", "iComIcon9", 0x8F9BA7, 1, 2.5, none);
  buyer("Mr.Hash Company", "iComIcon10", 0xEF3657, 1.2, 1.9, none);
  buyer("Vindberg Turbines", "iComIcon8", 0x2487D8, 0.7, 1.5, none);
  buyer("Retrosoft Corp.", "iComIcon7", 0xA270E6, 0.9, 1.6, none);
  buyer("Racebook Incorp.", "iComIcon4", 0x27A2FF, 0.7, 2.2, none);
  buyer("Clickker Incorp.", "iComIcon6", 0x2ECBF2, 1.2, 1.7, none);
  buyer("Sumpang Electr.", "iComIcon1", 0x8F9BA7, 1.1, 1.6, none);
  buyer("Vorbis Journal", "iComIcon5", 0xE156AA, 1, 1.4, 35000);
  buyer("GoldRex Incorp.", "iComIcon3", 0xF9B52B, 0.9, 1.2, 25000);
  buyer(AppStrings::privateBuyerName.toString(), "iComIcon2", 0x8F9BA7, 0.5, 1, 10000);
}

const std::vector<std::string>& OffersGenerator::getRealisedResTypes() {
  static const std::vector<std::string> types = [] {
    std::vector<std::string> t;
    for (const auto& g : tradedGoods()) t.emplace_back(g.resType);
    return t;
  }();
  return types;
}

// A linear search that compares the text, not the pointers. Names that come from
// getRealisedResTypes() are always found, since both read the same table.
const char* OffersGenerator::getProfitName(const std::string& resType) {
  for (const auto& g : tradedGoods())
    if (resType == g.resType) return g.profitName;
  return "";
}

std::vector<OffersGenerator::BuyerOffer> OffersGenerator::generate() {
  std::vector<BuyerOffer> set;
  for (const auto& resType : getRealisedResTypes())
    if (resourceStorage_.getResourceInfo(resType) >= 1) generateFor(resType, set);
  sortOffers(set);
  return set;
}

void OffersGenerator::generateFor(const std::string& resType, std::vector<BuyerOffer>& set) {
  const double base = ResourceCosts::getCost(resType);
  // The board holds units per second: 0.5 becomes 30 a minute.
  double perMin = informator_.getNumber(getProfitName(resType)) * 60;
  // A rate that is no number would draw quantities no buyer takes, for ever.
  if (std::isnan(perMin)) perMin = 0;
  const std::size_t first = set.size();
  const int last = static_cast<int>(aBuyers_.size()) - 1;
  // The set already holds the offers of earlier goods, so only those from first on count. A
  // refused draw adds nothing and is repeated with a new buyer and quantity; the loop ends only
  // when six offers were accepted.
  while (set.size() - first < OFFERS_PER_GOOD) {
    Buyer* buyer = engine::utils::ArrayMods::getRandomElement(aBuyers_, 0, last).get();
    const double r = velora::Random::next();
    double num;
    double unitCost;
    // With hardly any production the lot is drawn from the stock instead, up to three times what
    // is held, at the plain base cost.
    if (perMin < 1) {
      num = r * resourceStorage_.getResourceInfo(resType) * 3;
      unitCost = base;
    } else {
      // Larger lots, up to three minutes of production, earn up to 40 % more per unit.
      num = r * perMin * 3;
      // With 30 units a minute and r = 0.5, num is 45 of at most 90, so the unit cost is base *
      // 1.2.
      unitCost = base * (1 + 0.4 * num / (perMin * 3));
    }
    if (auto offer = buyer->getOffer(resType, num, unitCost))
      set.push_back(BuyerOffer{std::move(*offer), buyer});
  }
  if (informator_.getNumber(InformatorNames::BEST_PRICE_LIGHT) != 1) return;
  // Compares this good's offers only. The strict comparison lets the earliest of equal prices win,
  // and the mark sits in the element itself, so the later sorting carries it along.
  std::size_t best = first;
  for (std::size_t i = first + 1; i < set.size(); ++i)
    if (set[i].offer.getUnitCost() > set[best].offer.getUnitCost()) best = i;
  set[best].lit = true;
}

void OffersGenerator::sortOffers(std::vector<BuyerOffer>& offers) {
  // Neighbour swaps only, so runs of one good never mix and ties keep their order.
  bool swapped = true;
  // Passes repeat until one makes no swap: quantities 3, 9, 5 become 9, 5, 3 in the first pass,
  // and the second ends the loop.
  while (swapped) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < offers.size(); ++i) {
      auto& a = offers[i];
      auto& b = offers[i + 1];
      if (a.offer.getResourceType() == b.offer.getResourceType() &&
          a.offer.getNum() < b.offer.getNum()) {
        std::swap(a, b);
        swapped = true;
      }
    }
  }
}

}  // namespace gameDisplay::marketPanel
