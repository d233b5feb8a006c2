#pragma once
// The names of the values on the value board; a name never written reads 0.
#include <array>

namespace gameDisplay {

class InformatorNames {
 public:
  // Units per second produced on average by the business making the good.
  static constexpr const char* WOOD_PROFIT_IN_SEC = "woodAverageProfit";
  static constexpr const char* TIMBER_PROFIT_IN_SEC = "timberAverageProfit";
  static constexpr const char* METAL_PROFIT_IN_SEC = "metalAverageProfit";
  static constexpr const char* PROCESSOR_PROFIT_IN_SEC = "processorAverageProfit";
  static constexpr const char* SMARTPHONE_PROFIT_IN_SEC = "smartphoneAverageProfit";
  static constexpr const char* OIL_PROFIT_IN_SEC = "oilAverageProfit";
  static constexpr const char* CAR_PROFIT_IN_SEC = "carAverageProfit";
  static constexpr const char* PROPERTY_PROFIT_IN_SEC = "propertyAverageProfit";
  // Units of the good added to the stock since this run started.
  static constexpr const char* WOOD_FOR_ALL_TIME = "woodForAllTime";
  static constexpr const char* TIMBER_FOR_ALL_TIME = "timberForAllTime";
  static constexpr const char* METAL_FOR_ALL_TIME = "metalForAllTime";
  static constexpr const char* PROCESSORS_FOR_ALL_TIME = "processorsForAllTime";
  static constexpr const char* SMARTPHONES_FOR_ALL_TIME = "smartphonesForAllTime";
  static constexpr const char* OIL_FOR_ALL_TIME = "oilForAllTime";
  static constexpr const char* CARS_FOR_ALL_TIME = "carsForAllTime";
  static constexpr const char* PROPERTY_FOR_ALL_TIME = "propertyForAllTime";
  // Wood sold on the market over all games.
  static constexpr const char* SOLD_WOOD_FOR_ALL_TIME = "soldWoodForAllTime";
  // Boost factors: 3 while a boost runs, 1 after; 0 before the first boost.
  static constexpr const char* ACTIVATORS_PROFIT_MULT = "activatorsProfitMult";
  static constexpr const char* ACTIVATORS_SPEED_MULT = "activatorsSpeedMult";
  static constexpr const char* NONE = "none";
  // Money per second of all businesses together.
  static constexpr const char* PROFIT_IN_SEC = "averageSecProfit";
  static constexpr const char* FAN_STOPPED = "fanStopped";
  // 1 = the richest.
  static constexpr const char* PLAYER_PLACE_IN_VORBIS_TOP = "playerPlaceInVorbisTop";
  static constexpr const char* MAX_BUSINESS_LEVEL = "maxBusinessLevel";
  // Whole minutes played over all games; every write is an autosave moment.
  static constexpr const char* TIME_FROM_START = "timeFromStart";
  static constexpr const char* COVFEFE_TOUCHED = "covfefeTouched";
  // The money once 15 minutes have been played.
  static constexpr const char* MONEY_GROWTH = "moneyGrowth";
  // How many upgrades one tap buys: 1 or 5.
  static constexpr const char* UPGRADES_MULTIPLIER = "upgradesMultiplier";
  // Seconds a tap takes off a running cycle.
  static constexpr const char* CLICK_TIME = "clickTime";
  static constexpr const char* PYRAMID_WINNING_STREAK = "pyramidWinningStreak";
  // A text: the id of the bunny touched last.
  static constexpr const char* LAST_TOUCHED_BUNNY = "lastTouchedBunny";
  static constexpr const char* TOTAL_TOUCHED_BUNNY = "totalTouchedBunny";
  // A list of texts: the ids of every bunny touched.
  static constexpr const char* ALL_TOUCHED_BUNNIES = "allTouchedBunnies";
  static constexpr const char* BEST_PRICE_LIGHT = "bestPriceLight";
  // The score of the film made last.
  static constexpr const char* BEST_FILM_SCORE = "bestFilmScore";

  static constexpr std::array<const char*, 35> ALL = {
      WOOD_PROFIT_IN_SEC,
      TIMBER_PROFIT_IN_SEC,
      METAL_PROFIT_IN_SEC,
      PROCESSOR_PROFIT_IN_SEC,
      SMARTPHONE_PROFIT_IN_SEC,
      OIL_PROFIT_IN_SEC,
      CAR_PROFIT_IN_SEC,
      PROPERTY_PROFIT_IN_SEC,
      WOOD_FOR_ALL_TIME,
      TIMBER_FOR_ALL_TIME,
      METAL_FOR_ALL_TIME,
      PROCESSORS_FOR_ALL_TIME,
      SMARTPHONES_FOR_ALL_TIME,
      OIL_FOR_ALL_TIME,
      CARS_FOR_ALL_TIME,
      PROPERTY_FOR_ALL_TIME,
      SOLD_WOOD_FOR_ALL_TIME,
      ACTIVATORS_PROFIT_MULT,
      ACTIVATORS_SPEED_MULT,
      NONE,
      PROFIT_IN_SEC,
      FAN_STOPPED,
      PLAYER_PLACE_IN_VORBIS_TOP,
      MAX_BUSINESS_LEVEL,
      TIME_FROM_START,
      COVFEFE_TOUCHED,
      MONEY_GROWTH,
      UPGRADES_MULTIPLIER,
      CLICK_TIME,
      PYRAMID_WINNING_STREAK,
      LAST_TOUCHED_BUNNY,
      TOTAL_TOUCHED_BUNNY,
      ALL_TOUCHED_BUNNIES,
      BEST_PRICE_LIGHT,
      BEST_FILM_SCORE,
  };
};

}  // namespace gameDisplay
