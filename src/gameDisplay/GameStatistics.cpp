#include "gameDisplay/GameStatistics.h"

#include <cmath>

#include "engine/storageSystem/SavedNumbers.h"
#include "gameDisplay/InformatorNames.h"

namespace gameDisplay {

using engine::storageSystem::Data;

GameStatistics::GameStatistics(engine::Informator& informator, engine::Counter& money)
    : informator_(informator), money_(money), timer_(MINUTE_MS) {
  timer_.addEventListener(velora::Timer::TIMER, this, &GameStatistics::onMinute);
}

GameStatistics::~GameStatistics() { timer_.stop(); }

void GameStatistics::onStart() {
  informator_.changeValue(InformatorNames::TIME_FROM_START, timeFromStart_);
  timer_.start();
}

void GameStatistics::onStop() { timer_.stop(); }

void GameStatistics::onMinute() {
  timeFromStart_ += timer_.delay() / MINUTE_MS;
  informator_.changeValue(InformatorNames::TIME_FROM_START, timeFromStart_);
  // With no money at that tick the snapshot stays 0 and is tried again at the next one.
  if (moneyGrowth_ == 0 && timeFromStart_ >= GROWTH_TIME) {
    moneyGrowth_ = money_.getNumber();
    informator_.changeValue(InformatorNames::MONEY_GROWTH, moneyGrowth_);
  }
}

void GameStatistics::onStore(Data& data) {
  data.putNumber("timeFromStart", timeFromStart_);
  data.putNumber("moneyGrowth", moneyGrowth_);
}

void GameStatistics::onRestore(const Data& data) {
  // A bad value counts as none: the statistics start from 0, as in a first run.
  timeFromStart_ = engine::storageSystem::savedAmount(data, "timeFromStart", 0);
  moneyGrowth_ = engine::storageSystem::savedAmount(data, "moneyGrowth", 0);
}

}  // namespace gameDisplay
