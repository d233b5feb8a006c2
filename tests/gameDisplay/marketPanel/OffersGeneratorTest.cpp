/*
 * Checks how offers are generated from stock, production and a stream of random numbers. The
 * stream is scripted: an accepted offer takes three draws, for buyer, quantity and price
 * coefficient, while a refused attempt takes only the first two. Tests fill the stock and the
 * board, queue the draws and call generate, which gives six offers for each good held at one unit
 * or more. Once the script runs out a fallback value serves the remaining draws, so the order of
 * the queued numbers decides which offer gets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/Informator.h"
#include "engine/appStringsSystem/AppStringsControl.h"
#include "gameDisplay/InformatorNames.h"
#include "gameDisplay/ResourceStorage.h"
#include "gameDisplay/ResourceTypes.h"
#include "gameDisplay/marketPanel/Buyer.h"
#include "gameDisplay/marketPanel/OffersGenerator.h"
#include "velora/Random.h"

using engine::appStringsSystem::AppStringsControl;
using gameDisplay::InformatorNames;
using gameDisplay::ResourceTypes;
using gameDisplay::marketPanel::Buyer;
using gameDisplay::marketPanel::Offer;
using gameDisplay::marketPanel::OffersGenerator;

namespace {

// r1 that draws buyer i of fourteen: floor(r1 * 13.999) = i.
double buyer(int i) { return (i + 0.5) / 13.999; }

// Set up before the generator is built: it reads the private buyer's name from the texts table.
struct MarketWorld {
  MarketWorld() {
    AppStringsControl::resetForTests();
    AppStringsControl::init({"en", "ru", "es"});
    // The source captures this object and is global, so the destructor must remove it before the
    // object goes away. Every call is counted, including those served by the fallback.
    velora::Random::setSource([this] {
      ++draws;
      if (script.empty()) return fallback;
      const double r = script.front();
      script.pop_front();
      return r;
    });
  }
  ~MarketWorld() {
    velora::Random::setSource(nullptr);
    AppStringsControl::resetForTests();
  }
  std::deque<double> script;
  double fallback = 0.5;
  int draws = 0;
};

// MarketWorld is a base, not a member, because bases are built before members: the texts and the
// random source are ready when the generator is constructed. On the way out the generator goes
// first.
class MarketTest : public ::testing::Test, protected MarketWorld {
 protected:
  engine::Informator board;
  gameDisplay::ResourceStorage stock;
  OffersGenerator market{board, stock};
};

TEST_F(MarketTest, FourteenBuyersInTheirOrder) {
  const auto& b = market.getBuyers();
  ASSERT_EQ(b.size(), 14u);
  EXPECT_EQ(b[0]->getName(), "Pear Computers");
  EXPECT_EQ(b[0]->getIconAsset(), "iComIcon11");
  EXPECT_EQ(b[0]->getColor(), 0xD53F76u);
  EXPECT_EQ(b[12]->getName(), "GoldRex Incorp.");
  EXPECT_EQ(b[13]->getName(), "Jack Morrison");
  EXPECT_EQ(b[13]->getIconAsset(), "iComIcon2");
  // Colours are not unique: buyers 4, 10 and 13 share one, so a colour can't identify a buyer.
  EXPECT_EQ(b[4]->getColor(), b[10]->getColor());
  EXPECT_EQ(b[4]->getColor(), b[13]->getColor());
  EXPECT_EQ(Buyer("x", "y").getColor(), 0x393939u);
  EXPECT_EQ(OffersGenerator::getRealisedResTypes().size(), 8u);
  EXPECT_EQ(OffersGenerator::getRealisedResTypes().front(), ResourceTypes::WOOD);
  EXPECT_EQ(OffersGenerator::getRealisedResTypes().back(), ResourceTypes::PROPERTY);
}

TEST_F(MarketTest, BuyerTakesTheFirstFittingRequirementWithOneDraw) {
  Buyer b("Test", "icon");
  // The numbers are the lowest and highest coefficient, then the quantity bounds, both exclusive.
  // A draw r gives the coefficient low + r x (high - low), here 2.5 for 0.5.
  b.addRequirement(ResourceTypes::METAL, 2, 3, 1, 100);
  b.addRequirement(ResourceTypes::ANY, 1, 2, 1, Buyer::UMLIMITED);
  struct Case {
    const char* good;
    double num;
    double r;
    double cost;  // -1: no offer
  } cases[] = {
      {ResourceTypes::METAL, 10, 0.5, 250},    // first requirement: 10 * 10 * 2.5
      {ResourceTypes::METAL, 100, 0.5, 1500},  // the first one's bound is exclusive: 100 * 10 * 1.5
      {ResourceTypes::WOOD, 10, 0.25, 125},    // 10 * 10 * 1.25
      {ResourceTypes::WOOD, 2.87, 0, 29},      // 28.7 rounds up; the quantity stays real
      {ResourceTypes::WOOD, 1.05, 0, 11},      // 10.5 rounds upward
      {ResourceTypes::WOOD, 1, 0.5, -1},       // exactly the lower bound is refused
      {ResourceTypes::WOOD, 0.5, 0.5, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.good) + " " + std::to_string(c.num));
    script = {c.r};
    draws = 0;
    const auto offer = b.getOffer(c.good, c.num, 10);
    if (c.cost < 0) {
      EXPECT_FALSE(offer);
      // The quantity is checked before the coefficient is drawn, so a refusal uses up nothing from
      // the random stream.
      EXPECT_EQ(draws, 0);
      continue;
    }
    ASSERT_TRUE(offer);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(offer->getResourceType(), c.good);
    // Only the cost is rounded; the quantity comes back exactly as it was passed in.
    EXPECT_EQ(offer->getNum(), c.num);
    EXPECT_EQ(offer->getCost(), c.cost);
  }
}

TEST_F(MarketTest, CappedBuyersRefuseTheirBound) {
  const auto& b = market.getBuyers();
  struct Case {
    int buyer;
    double bound;
  } cases[] = {{3, 500000}, {11, 35000}, {12, 25000}, {13, 10000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buyer);
    // The cap itself is refused and 0.01 less is accepted, so buyer 13 takes 9,999.99 but not
    // 10,000.
    EXPECT_FALSE(b[c.buyer]->getOffer(ResourceTypes::WOOD, c.bound, 2));
    EXPECT_TRUE(b[c.buyer]->getOffer(ResourceTypes::WOOD, c.bound - 0.01, 2));
  }
  // Buyer 0 has no upper limit, so even an enormous quantity gets an offer.
  EXPECT_TRUE(b[0]->getOffer(ResourceTypes::WOOD, 1e30, 2));
}

TEST_F(MarketTest, NoGoodHeldAtOneOrMoreGivesAnEmptySet) {
  // Three ways to have nothing to trade: wood just under one unit, money, which is not among the
  // goods offered, and production that does not make up for a stock below one.
  stock.addResource(ResourceTypes::WOOD, 0.99);
  stock.addResource(ResourceTypes::MONEY, 1000);
  board.changeValue(InformatorNames::WOOD_PROFIT_IN_SEC, 10.0);
  EXPECT_TRUE(market.generate().empty());
  EXPECT_EQ(draws, 0);
}

TEST_F(MarketTest, SlowGoodDrawsFromThreeTimesTheStockAtBaseValue) {
  stock.addResource(ResourceTypes::TIMBER, 10);  // base 12.5, never produced
  // Buyer 0 (1.2 to 2.2), quantity 0.9 * 30 = 27, more than held; coefficient 1.7.
  script = {buyer(0), 0.9, 0.5};
  const auto set = market.generate();
  // The script covers one offer. The other five take 0.5 for each draw and get 0.5 x 30 = 15
  // units, so the 27 stands first.
  ASSERT_EQ(set.size(), 6u);
  const auto& first = set.front();  // the largest quantity comes first
  EXPECT_EQ(first.buyer, market.getBuyers()[0].get());
  EXPECT_DOUBLE_EQ(first.offer.getNum(), 27);
  // 27 x 12.5 x 1.7 = 573.75, rounded to 574.
  EXPECT_EQ(first.offer.getCost(), std::round(27 * 12.5 * 1.7));
  for (const auto& o : set) EXPECT_EQ(o.offer.getResourceType(), ResourceTypes::TIMBER);
}

TEST_F(MarketTest, ProducedGoodDrawsFromThreeMinutesOfProduction) {
  stock.addResource(ResourceTypes::METAL, 1);                    // base 25
  // The board holds profit per second: 2 x 60 x 3 = 360 units in three minutes, against a stock of
  // 1.
  board.changeValue(InformatorNames::METAL_PROFIT_IN_SEC, 2.0);  // 120 a minute
  // Quantity 0.5 * 360 = 180 (far above the stock) at 25 * 1.2 = 30 a unit; buyer 4 (1 to 2.5).
  script = {buyer(4), 0.5, 0.0};
  fallback = 0.2;  // the other five: smaller lots
  const auto set = market.generate();
  ASSERT_EQ(set.size(), 6u);
  const auto& mine = set.front();
  EXPECT_EQ(mine.offer.getNum(), 180);
  EXPECT_EQ(mine.buyer, market.getBuyers()[4].get());
  EXPECT_EQ(mine.offer.getCost(), 5400);
  // The fallback of 0.2 gives 0.2 x 360 = 72 for each remaining offer.
  EXPECT_DOUBLE_EQ(set.back().offer.getNum(), 72);
}

TEST_F(MarketTest, OneUnitAMinuteIsTheProductionBranch) {
  struct Case {
    // At exactly 1 a minute the range is three minutes of output, so 0.5 x 3 = 1.5. Below that it
    // is three times the stock, 0.5 x 300 = 150. NaN fails the comparison and also falls back to
    // the stock.
    double perMin;
    double num;  // for a quantity draw of 0.5 with 100 held
  } cases[] = {{1, 1.5}, {0.99, 150}, {NAN, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perMin);
    // Each case has its own stock, board and generator, so that goods and profits don't carry over
    // from the case before.
    gameDisplay::ResourceStorage s;
    s.addResource(ResourceTypes::WOOD, 100);
    engine::Informator b;
    b.changeValue(InformatorNames::WOOD_PROFIT_IN_SEC, c.perMin / 60);
    OffersGenerator g(b, s);
    script = {buyer(0), 0.5, 0.0};
    const auto set = g.generate();
    ASSERT_EQ(set.size(), 6u);
    bool found = false;
    for (const auto& o : set) found = found || o.offer.getNum() == c.num;
    EXPECT_TRUE(found);
  }
}

TEST_F(MarketTest, AVoidAttemptDrawsANewBuyerAndQuantity) {
  stock.addResource(ResourceTypes::WOOD, 1);
  board.changeValue(InformatorNames::WOOD_PROFIT_IN_SEC, 1000.0);  // 180,000 in three minutes
  // Buyer 13 is capped at 10,000 and refuses 162,000 without a coefficient draw; then buyer 1
  // takes 90,000.
  script = {buyer(13), 0.9, buyer(1), 0.5, 0.0};
  fallback = 0.1;  // the rest: buyer 1, 18,000 each
  const auto set = market.generate();
  ASSERT_EQ(set.size(), 6u);
  EXPECT_EQ(set[0].offer.getNum(), 90000);
  EXPECT_EQ(set[0].buyer, market.getBuyers()[1].get());
  // The factors are the base value 2, the production factor 1.2 and the lowest coefficient of
  // buyer 1, 1.3.
  EXPECT_EQ(set[0].offer.getCost(), std::round(90000 * 2 * 1.2 * 1.3));
  for (const auto& o : set) EXPECT_NE(o.buyer, market.getBuyers()[13].get());
  // The refused attempt costs two draws and each of the six accepted offers three: 20 in all.
  EXPECT_EQ(draws, 2 + 3 * 6);
}

TEST_F(MarketTest, UnitPricesSpanHalfToThreeAndAHalfTimesTheBase) {
  // Just under 1, to reach the upper end of each range without the draw being 1 itself.
  const double top = 1 - 1e-12;
  // Smallest: buyer 13, stock branch, lowest coefficient.
  stock.addResource(ResourceTypes::PROPERTY, 1000);  // base 85,000
  // 0.01 x 3000 = 30 units, while the fallback gives the others 1500 each, so this offer is sorted
  // to the back.
  script = {buyer(13), 0.01, 0.0};
  auto set = market.generate();
  const auto& small = set.back();
  EXPECT_EQ(small.buyer, market.getBuyers()[13].get());
  EXPECT_DOUBLE_EQ(small.offer.getNum(), 30);
  EXPECT_DOUBLE_EQ(small.offer.getUnitCost(), 0.5 * 85000);
  // Largest: buyer 4, the whole three minutes, highest coefficient.
  board.changeValue(InformatorNames::PROPERTY_PROFIT_IN_SEC, 1.0);
  script = {top, top, top};
  // The first draw must pick buyer 4; left at the top value it would pick floor(13.99...) = 13.
  script.front() = buyer(4);
  set = market.generate();
  EXPECT_EQ(set.front().buyer, market.getBuyers()[4].get());
  // The production factor is 1.2 at a quantity draw of 0.5 but 1.4 at nearly 1, and 1.4 x 2.5 =
  // 3.5. The tolerance is there because the draws stop just short of 1.
  EXPECT_NEAR(set.front().offer.getUnitCost(), 3.5 * 85000, 1e-3);
}

TEST_F(MarketTest, SixOffersPerGoodInChainOrderLargestFirst) {
  // Oil is added before wood on purpose: the order of the result comes from the chain of goods,
  // not from the order of stocking.
  stock.addResource(ResourceTypes::OIL, 5);
  stock.addResource(ResourceTypes::WOOD, 5);
  stock.addResource(ResourceTypes::CAR, 0.5);  // not enough to trade
  velora::Random::setSource(nullptr);
  // Real random numbers with a fixed seed, so the order is tested on unplanned quantities and a
  // failure can be repeated.
  velora::Random::seed(7);
  const auto set = market.generate();
  ASSERT_EQ(set.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(set[i].offer.getResourceType(), i < 6 ? ResourceTypes::WOOD : ResourceTypes::OIL);
    if (i % 6) {
      EXPECT_GE(set[i - 1].offer.getNum(), set[i].offer.getNum());
    }
    EXPECT_FALSE(set[i].lit);
  }
}

TEST_F(MarketTest, SortKeepsGoodsApartAndTiesInOrder) {
  auto o = [](const char* good, double num, double cost) {
    // Offer takes the cost before the quantity, the reverse of this helper. The costs serve as
    // labels that show where each offer ended up; sorting needs no buyer, so it is null.
    return OffersGenerator::BuyerOffer{Offer(good, cost, num), nullptr};
  };
  std::vector<OffersGenerator::BuyerOffer> set{
      o(ResourceTypes::WOOD, 1, 1),  o(ResourceTypes::WOOD, 3, 2),  o(ResourceTypes::WOOD, 3, 3),
      o(ResourceTypes::METAL, 9, 4), o(ResourceTypes::METAL, 2, 5), o(ResourceTypes::METAL, 5, 6)};
  OffersGenerator::sortOffers(set);
  std::vector<double> costs;
  for (const auto& b : set) costs.push_back(b.offer.getCost());
  // Wood goes 3, 3, 1 with the equal ones still in the order 2, 3. Metal goes 9, 5, 2 and stays
  // behind wood although its 9 is the largest quantity.
  EXPECT_EQ(costs, (std::vector<double>{2, 3, 1, 4, 6, 5}));
}

TEST_F(MarketTest, BestPriceLightsOneOfferPerGoodOnlyWhenBought) {
  stock.addResource(ResourceTypes::WOOD, 100);
  stock.addResource(ResourceTypes::METAL, 100);
  // Per good: buyer 0, quantities 0.1..0.6 of 300, coefficients set so that the unit prices are
  // 1.5, 2.0, 2.0, 1.3, 1.2, 1.4 times the base: the first 2.0 wins the tie.
  const double coef[] = {0.3, 0.8, 0.8, 0.1, 0.0, 0.2};
  // Queues 36 draws, three for each of twelve offers. It must run before each generate, because
  // the draws are used up and both runs need the same offers.
  auto scriptSet = [&] {
    script.clear();
    for (int good = 0; good < 2; ++good)
      for (int i = 0; i < 6; ++i) {
        script.push_back(buyer(0));
        script.push_back(0.1 * (i + 1));
        script.push_back(coef[i]);
      }
  };
  scriptSet();
  for (const auto& b : market.generate()) EXPECT_FALSE(b.lit);

  board.changeValue(InformatorNames::BEST_PRICE_LIGHT, 1.0);
  scriptSet();
  const auto set = market.generate();
  ASSERT_EQ(set.size(), 12u);
  for (int good = 0; good < 2; ++good) {
    int lit = 0;
    for (int i = 0; i < 6; ++i) {
      const auto& b = set[good * 6 + i];
      if (!b.lit) continue;
      ++lit;
      // The tie is settled in the order of generation, before sorting. In the sorted set the 90
      // stands ahead of the 60, so choosing after the sort would light the wrong one.
      EXPECT_DOUBLE_EQ(b.offer.getNum(), 60);  // the second generated, not the third (90)
    }
    EXPECT_EQ(lit, 1);
  }
}

}  // namespace
