/*
 * Checks the game's text table against lists kept by hand here, then checks how texts are picked
 * by language. The AppStringsTable tests walk AppStrings::all() and compare each entry with the
 * lists: its key, its number of forms, its placeholders and its line breaks. The AppStringsTest
 * tests need the language control, so their fixture resets and initialises it around each of them,
 * and they switch it with setLang before reading a text. A new entry has to be added to the key
 * list and to the two counts of 381, to the tally of forms, and to each special list that fits it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "AppStrings.h"
#include "engine/appStringsSystem/AppStringsControl.h"

using engine::appStringsSystem::AppStringsControl;

namespace {

// clang-format off
// Every key of the game's text table, by the subsystems that show them.
const std::vector<std::string_view> kAllKeys = {
    "loading", "consentTitle", "consentAgree", "howGoogleUses", "agreement1", "agreement2_1",
    "failToLoadAd", "cancel", "videoAdTitle", "adLoading", "selectBid", "touchHere",
    "burgersBusinessTitle", "woodBusinessTitle", "timberBusinessTitle", "metalBusinessTitle",
    "processorBusinessTitle", "smartphoneBusinessTitle", "oilBusinessTitle", "carsBusinessTitle",
    "propertyBusinessTitle", "spaceBusinessTitle", "robotsBusinessTitle", "footballBusinessTitle",
    "noCost", "approximateProfit", "notAppointed", "increaseBusiness", "unlockNewBusiness",
    "upgrade", "costs", "profit", "sec", "notEnoughResources", "soonText", "level", "lvl",
    "forText", "speed", "megaUpgrade", "superUpgrade", "pcBySec", "price", "sales",
    "increaseSalesBy", "carShop", "unlockShoppingCenter", "smartShop", "constrShop", "filmStudio",
    "miningBytecoins", "pyramid", "needStars", "filmCardPlankDefTitle", "filmCardPlankDefValue",
    "wins", "averageBid", "averageMult", "cryptoName1", "cryptoName2", "cryptoName3",
    "pyramidMiniDescription", "miningMiniDescription", "videoActivatorDescr", "locked", "apply",
    "requiredRestart", "languages", "liteGraphics", "liteGraphicsDescr", "show", "credits",
    "multiplier", "graphics", "graphicsDescr", "home", "bought", "cost", "setDefault", "rename",
    "vorbis", "netProfit", "bank", "resorcesDescription", "buyPrevUpgrade", "upgradesDescription",
    "time", "market", "missions", "settings", "sound", "music", "developer", "gameSaved", "savesTitle", "gameKeptAside",
    "settingsReset", "valuesReset", "savingOff", "saveFailed", "min",
    "hire", "unemployed", "selectBusiness", "superUtilits", "superUtilitsDescr", "musicNames",
    "appoint", "pc", "unavailableManager", "doubleCutlet", "tomatoes", "cheese", "chile",
    "champion", "drones", "chicken", "axes", "chainsawStorm", "specialMachines", "andrewSword",
    "rapidlyTrees", "oven", "oldMetals", "metalOre", "goldMining", "superMetal", "circualSaw",
    "bandSaw", "dollSaw", "hellSaw", "technological32", "technological20", "develop64", "ddp4",
    "coolingSystem", "fingerPrint", "doubleCamera", "uspTypeD", "minBorders", "metalDesign",
    "edgeBorders", "trueLed", "displaySensor", "filtration", "africa", "mars", "gasStations",
    "pipeline", "aluminiumFrame", "brakesBrendo", "powerEngine", "xenonLight", "robots", "lasers",
    "modernDesign", "cottages", "brigade", "crane", "skyscrapers", "bridges", "durableCovering",
    "newPowerResource", "hyperJump", "moonBase", "robodrons", "ai", "battery", "increaseProfitBy",
    "decreaseTimeBy", "zamesName", "ronaldName", "smidtName", "stigName", "veskerName",
    "trooperName", "catName", "neoName", "gomerName", "torpedaName", "freddyName", "ufoName",
    "gaztielName", "goodCatName", "kelvoName", "zamesDescription", "ronaldDescription",
    "smidtDescription", "stigDescription", "veskerDescription", "torpedaDescription",
    "trooperDescription", "catDescription", "neoDescription", "gomerDescription",
    "freddyDescription", "ufoDescription", "gaztielDescription", "goodCatDescription",
    "kelvoDescription", "goToPlayMarket", "and", "nextRewardDescr", "rewardReceived", "willPay",
    "costForPc", "offer", "buyersTip", "bankDescription", "marketDescription", "tariff1",
    "tariff2", "tariff3", "youWillReceive", "youReturn", "loanRate", "availableTariffs", "sell",
    "buy", "obtainCredits", "buyers", "managers", "bankName", "bankOwner", "youReceived",
    "youNeedPay", "unical", "watchVideo", "newManagersAvailable", "offersUpdated",
    "videoAdDescription", "playerTitle", "playerDescription", "increaseProfitTitle",
    "increaseProfitDescription", "clickPowerTitle", "clickPowerDescription", "rateGameTitle",
    "rateGameDescription", "bestPrice", "bestPriceDescr", "outOf", "yes", "no", "news",
    "interview", "yourName", "companyName", "need", "next", "missionsDescription",
    "missionComplete", "smidt", "smidtSpeech1_0", "smidtSpeech1_1", "smidtSpeech2_0",
    "bonusDialogDescr", "bonusDialogFailDescr", "bonusDialogWinDescr", "bonusDialogTitle",
    "bonusDialogGoodGuy", "bonusDialogBadGuy", "vorbisUpdated", "topUpdated", "mostRich",
    "allJournals", "coverVorbisDescr1", "coverVorbisDescr2", "coverTop10", "cover1Text",
    "cover2Text", "cover3Text", "cover4Text", "cover5Text", "cover6Text", "cover1NewsText",
    "cover2NewsText", "cover3NewsText", "cover4NewsText", "cover5NewsText", "cover6NewsText",
    "m_maxLevelTitle", "m_maxLevelDescription", "m_produceWoodTitle", "m_produceWoodDescription",
    "m_produceTimberTitle", "m_produceTimberDescription", "m_produceMetalTitle",
    "m_produceMetalDescription", "m_produceProcessorsTitle", "m_produceProcessorsDescription",
    "m_produceSmartphonesTitle", "m_produceSmartphonesDescription", "m_produceOilTitle",
    "m_produceOilDescription", "m_produceCarsTitle", "m_produceCarsDescription",
    "m_producePropertyTitle", "m_producePropertyDescription", "m_woodSellerTitle",
    "m_woodSellerDescription", "m_mainMissions", "m_additionalMissions", "m_businessman1Title",
    "m_businessman1Description", "m_businessman2Title", "m_businessman2Description",
    "m_businessman3Title", "m_businessman3Description", "m_businessman4Title",
    "m_businessman4Description", "m_businessman5Title", "m_businessman5Description",
    "m_puzzleTitle", "m_puzzleDescription", "m_puzzle2Title", "m_puzzle2Description",
    "m_puzzle3Title", "m_puzzle3Description", "m_stopTimeTitle", "m_stopTimeDescription",
    "m_top1Title", "m_top1Description", "m_top2Title", "m_top2Description", "m_yoda2Title",
    "m_yoda2Description", "m_strongTitle", "m_strongDescription", "m_pyrWinStreakTitle",
    "m_pyrWinStreakDescription", "m_bestFilmTitle", "m_bestFilmDescription", "m_bunniesTitle",
    "m_bunniesDescription", "yourCryptaSell", "terribleCombo", "weakCombo", "superCombo",
    "goodCombo", "hereIsTip", "miniGame3cupTitle", "miniGame3cupDescr", "exit", "themes",
    "attributesAlloc", "feedbackAnalyse", "filmCreatorTipTitle", "filmCreatorTipDescr", "nofilms",
    "filmName", "boxOffice", "prevFilms", "filmScore", "weekN", "curFilm", "budgetAllocation",
    "createFilm", "createNewFilm", "ads", "production", "budget", "budgetTitle", "selectThemes",
    "filmCreatorTitle", "fromAtoB", "fromBtoC", "fromCtoD", "leftTimeTitle", "needBidFrom",
    "amount", "miningDescription", "pyramidDescription", "youReceive", "bid", "prize", "play",
    "getPrize", "exchangeRate", "contractsShop", "privateBuyerName"
};

// The entries that have English and Russian forms only.
const std::set<std::string_view> kTwoFormKeys = {
    "consentTitle", "consentAgree", "howGoogleUses", "agreement1", "agreement2_1", "adLoading",
    "touchHere", "notEnoughResources", "soonText", "megaUpgrade", "superUpgrade", "carShop",
    "unlockShoppingCenter", "smartShop", "constrShop", "filmCardPlankDefTitle",
    "filmCardPlankDefValue", "wins", "averageBid", "averageMult", "cryptoName1", "cryptoName2",
    "cryptoName3", "pyramidMiniDescription", "miningMiniDescription", "show", "credits",
    "multiplier", "graphicsDescr", "upgradesDescription", "superUtilits", "superUtilitsDescr",
    "pc", "veskerDescription", "torpedaDescription", "trooperDescription", "catDescription",
    "neoDescription", "gomerDescription", "freddyDescription", "ufoDescription",
    "gaztielDescription", "goodCatDescription", "kelvoDescription", "nextRewardDescr",
    "rewardReceived", "buyersTip", "tariff1", "tariff2", "tariff3", "availableTariffs", "bankName",
    "bankOwner", "outOf", "smidt", "allJournals", "coverVorbisDescr1", "coverVorbisDescr2",
    "coverTop10", "m_produceMetalDescription", "m_produceSmartphonesDescription",
    "m_businessman1Title", "m_businessman3Title", "m_businessman4Title", "m_businessman5Title",
    "m_puzzleTitle", "m_puzzleDescription", "m_puzzle2Title", "m_puzzle2Description",
    "m_puzzle3Title", "m_puzzle3Description", "m_stopTimeTitle", "m_stopTimeDescription",
    "m_top1Title", "m_yoda2Title", "m_yoda2Description", "m_strongTitle", "m_pyrWinStreakTitle",
    "m_pyrWinStreakDescription", "m_bestFilmTitle", "m_bestFilmDescription", "m_bunniesTitle",
    "yourCryptaSell", "attributesAlloc", "nofilms", "filmScore", "budgetAllocation", "needBidFrom",
    "amount", "exchangeRate", "contractsShop", "doubleCutlet", "tomatoes", "cheese", "chile",
    "champion", "drones", "chicken", "axes", "chainsawStorm", "specialMachines", "andrewSword",
    "rapidlyTrees", "oven", "oldMetals", "metalOre", "goldMining", "superMetal", "circualSaw",
    "bandSaw", "dollSaw", "hellSaw", "technological32", "technological20", "develop64", "ddp4",
    "coolingSystem", "fingerPrint", "doubleCamera", "uspTypeD", "minBorders", "metalDesign",
    "edgeBorders", "trueLed", "displaySensor", "filtration", "africa", "mars", "gasStations",
    "pipeline", "aluminiumFrame", "brakesBrendo", "powerEngine", "xenonLight", "robots", "lasers",
    "modernDesign", "cottages", "brigade", "crane", "skyscrapers", "bridges", "durableCovering",
    "newPowerResource", "hyperJump", "moonBase", "robodrons", "ai", "battery", "zamesName",
    "ronaldName", "smidtName", "stigName", "veskerName", "trooperName", "catName", "neoName",
    "gomerName", "torpedaName", "freddyName", "ufoName", "gaztielName", "goodCatName", "kelvoName",
    "cover1Text", "cover2Text", "cover3Text", "cover4Text", "cover5Text", "cover6Text",
    "cover1NewsText", "cover2NewsText", "cover3NewsText", "cover4NewsText", "cover5NewsText",
    "cover6NewsText", "privateBuyerName"
};
// clang-format on

// The entries filled by replace, with the number of placeholders of their English form.
const std::map<std::string_view, int> kPlaceholderKeys = {
    {"yourCryptaSell", 3},
    {"filmCreatorTipDescr", 1},
    {"weekN", 1},
    {"topUpdated", 1},
    {"coverTop10", 1},
    {"m_maxLevelDescription", 1},
    {"m_produceWoodDescription", 1},
    {"m_produceTimberDescription", 1},
    {"m_produceMetalDescription", 1},
    {"m_produceProcessorsDescription", 1},
    {"m_produceSmartphonesDescription", 1},
    {"m_produceOilDescription", 1},
    {"m_produceCarsDescription", 1},
    {"m_producePropertyDescription", 1},
    {"m_woodSellerDescription", 1},
    {"m_bestFilmDescription", 1},
    {"m_bunniesDescription", 1},
    {"videoAdDescription", 2},
    {"increaseProfitDescription", 1},
    {"clickPowerDescription", 1},
};

// The entries shown on several lines, with the number of lines of their English form. Every
// other form of these entries breaks too (its line count follows its own wording); no other
// entry holds a line break.
// clang-format off
const std::map<std::string_view, int> kMultiLineKeys = {
    // consent, touch hint, business rows and shops, upgrade animations
    {"agreement1", 2}, {"howGoogleUses", 2}, {"touchHere", 2}, {"noCost", 2},
    {"increaseSalesBy", 2}, {"superUpgrade", 2}, {"megaUpgrade", 2},
    // settings, credits, business card, top bar
    {"liteGraphicsDescr", 2}, {"musicNames", 2}, {"graphicsDescr", 2},
    {"upgradesDescription", 2}, {"buyPrevUpgrade", 2}, {"resorcesDescription", 2},
    {"gameSaved", 2},
    // the save notices
    {"gameKeptAside", 2}, {"settingsReset", 2}, {"valuesReset", 2}, {"savingOff", 2},
    {"saveFailed", 2},
    // unique items of the market
    {"rateGameDescription", 2}, {"bestPriceDescr", 3}, {"playerDescription", 3},
    {"increaseProfitDescription", 3}, {"clickPowerDescription", 3}, {"videoAdDescription", 3},
    // missions
    {"missionsDescription", 2}, {"m_produceWoodDescription", 2},
    {"m_produceTimberDescription", 2}, {"m_produceMetalDescription", 2},
    {"m_produceProcessorsDescription", 2}, {"m_produceSmartphonesDescription", 2},
    {"m_produceOilDescription", 2}, {"m_produceCarsDescription", 2},
    {"m_producePropertyDescription", 2}, {"m_strongDescription", 2}, {"m_yoda2Description", 2},
    // magazine: the ranking line, the richest-businessmen title, the interviews
    {"coverTop10", 3}, {"mostRich", 2}, {"cover1Text", 4}, {"cover2Text", 4}, {"cover3Text", 4},
    {"cover4Text", 4}, {"cover5Text", 4}, {"cover6Text", 3},
    // gifts, film creator, pyramid, crypto contracts
    {"miniGame3cupDescr", 3}, {"budgetAllocation", 2}, {"needBidFrom", 2}, {"leftTimeTitle", 2},
};
// clang-format on

std::vector<std::string_view> formsOf(const AppStrings::Entry& e) {
  // The columns come in the order of AppStrings::aLangs (en, ru, es), and the result is cut to
  // those the entry declares. The views point at the table's own characters, so they hold only as
  // long as the table does.
  std::vector<std::string_view> f{e.en, e.ru, e.es};
  // One form leaves {en}, two leave {en, ru}. The cap at 3 is for playerDescription, which
  // declares four forms while an entry has only three language columns; without it the resize
  // would add an empty view as a fourth.
  f.resize(static_cast<std::size_t>(std::min(e.forms, 3)));
  return f;
}

// Looks at single bytes without decoding. That is enough because UTF-8 continuation bytes lie in
// 0x80..0xBF and can't be taken for these lead bytes. Spanish letters stay below the range as
// well: ñ is C3 B1. Empty text gives false.
bool hasCyrillic(std::string_view s) {
  // Cyrillic letters are U+0400..U+04FF: lead bytes 0xD0..0xD3 in UTF-8.
  return std::any_of(s.begin(), s.end(), [](char c) {
    // Where plain char is signed, byte 0xD0 reads as -48 and would fail the range test, so it must
    // become unsigned before the comparison.
    auto b = static_cast<unsigned char>(c);
    return b >= 0xD0 && b <= 0xD3;
  });
}

// The language state as start-up leaves it, fresh for each test.
class AppStringsTest : public ::testing::Test {
 protected:
  // The language control is static and shared by the whole test program, so a setLang from an
  // earlier test would otherwise still be in force. The reset has to come before init.
  void SetUp() override {
    AppStringsControl::resetForTests();
    AppStringsControl::init(AppStrings::aLangs);
  }
  // Resets once more, so that tests outside this fixture don't inherit the last language set here.
  void TearDown() override { AppStringsControl::resetForTests(); }
};

}  // namespace

// The size checks, the duplicate check and the set comparison work together: 381 distinct table
// keys equal to the set built from a list of 381 names also prove that the list names no key
// twice.
TEST(AppStringsTable, HoldsEveryKeyWithItsNumberOfForms) {
  // The number is pinned for the list and for the table apart, so a key added to or dropped from
  // both still fails until the count is changed on purpose.
  ASSERT_EQ(kAllKeys.size(), 381u);
  EXPECT_EQ(AppStrings::aLangs, (std::vector<std::string>{"en", "ru", "es"}));
  auto all = AppStrings::all();
  ASSERT_EQ(all.size(), 381u);
  std::set<std::string_view> tableKeys;
  std::map<int, int> byForms;
  for (const AppStrings::Entry& e : all) {
    // insert reports false in second when the key is already there, so a repeated key is named
    // here and not silently merged into the set.
    EXPECT_TRUE(tableKeys.insert(e.key).second) << "twice: " << e.key;
    ++byForms[e.forms];
  }
  // Compared as sets: the order of the table and that of the list are free to differ.
  EXPECT_EQ(tableKeys, std::set<std::string_view>(kAllKeys.begin(), kAllKeys.end()));
  // Maps a number of forms to the number of entries having it. The four groups add up to the whole
  // table: 2 + 177 + 201 + 1 = 381.
  EXPECT_EQ(byForms, (std::map<int, int>{{1, 2}, {2, 177}, {3, 201}, {4, 1}}));
  for (const AppStrings::Entry& e : all) {
    // Three forms is the rule and needs no listing. The two-form keys come from their set, and the
    // three remaining exceptions are set by name below, so an entry that gains or loses a form is
    // reported by its key.
    int expected = kTwoFormKeys.count(e.key) ? 2 : 3;
    if (e.key == "vorbis" || e.key == "musicNames") expected = 1;
    if (e.key == "playerDescription") expected = 4;
    EXPECT_EQ(e.forms, expected) << e.key;
  }
}

// Each entry holds its wording twice, as language columns and as the text object the game reads.
// This test ties the two together, and ties lookup by key to the same object.
TEST(AppStringsTable, EntryTextsAreTheFormsJoined) {
  for (const AppStrings::Entry& e : AppStrings::all()) {
    // All three columns are searched, also those beyond the entry's declared number of forms.
    for (std::string_view f : {e.en, e.ru, e.es}) EXPECT_EQ(f.find('|'), f.npos) << e.key;
    auto forms = e.text->getForms();
    // An assertion and not an expectation, because the comparison and forms[3] below index into
    // forms and rely on its size. A failure ends the whole test, so later entries are then not
    // looked at.
    ASSERT_EQ(forms.size(), static_cast<std::size_t>(e.forms)) << e.key;
    auto mine = formsOf(e);
    // Covers at most three forms, the length of mine, which is never more than forms holds once
    // the sizes agree.
    EXPECT_TRUE(std::equal(mine.begin(), mine.end(), forms.begin())) << e.key;
    // The fourth form of playerDescription has no column to be compared with, so it is checked on
    // its own and must be empty.
    if (e.forms == 4) {
      EXPECT_EQ(forms[3], "") << e.key;
    }
    // Compares addresses: get must hand out the very object of the entry, not another one with
    // equal wording.
    EXPECT_EQ(&AppStrings::get(e.key), e.text);
  }
  // The word "and" is an operator token in C++ and can't name a member, hence the underscore. The
  // key keeps the plain word.
  EXPECT_EQ(&AppStrings::get("and"), &AppStrings::and_);
  // The two lookups differ on an unknown key: find answers null, get throws.
  EXPECT_EQ(AppStrings::find("noSuchText"), nullptr);
  EXPECT_THROW(AppStrings::get("noSuchText"), std::out_of_range);
}

// Catches empty forms and texts put in the wrong column. English and Spanish may hold no Cyrillic,
// and Russian must hold some, so swapping the Russian column with either of the others fails.
TEST(AppStringsTable, NoFormIsMissingOrUntranslated) {
  for (const AppStrings::Entry& e : AppStrings::all()) {
    EXPECT_FALSE(e.en.empty()) << e.key;
    // Entries with one form, such as vorbis, have no Russian wording to check; their single form
    // serves all languages.
    if (e.forms >= 2) {
      EXPECT_FALSE(e.ru.empty()) << e.key;
      // A Russian form in Latin letters only is a copy of the English one.
      if (e.key != "filmCardPlankDefValue") {
        // The key left out above reads "365" in every language, so it has no letters to look for.
        EXPECT_TRUE(hasCyrillic(e.ru)) << e.key;
      }
    }
    // "next" declares three forms but leaves the Spanish one empty, and the game then shows the
    // English word.
    if (e.forms >= 3 && e.key != "next") {
      EXPECT_FALSE(e.es.empty()) << e.key;
    }
    if (e.forms >= 3) {
      EXPECT_FALSE(hasCyrillic(e.es)) << e.key;
    }
    EXPECT_FALSE(hasCyrillic(e.en)) << e.key;
  }
  // Pins the exemption made in the loop: once a Spanish form is written for "next", this fails and
  // the exemption can go.
  EXPECT_EQ(AppStrings::find("next")->es, "");
}

// Each '@' is a place that replace fills, so a translation with one too few or too many would lose
// a value or show a bare sign. Only the number is compared: yourCryptaSell needs three in its
// English form and three in its Russian form.
TEST(AppStringsTable, PlaceholdersAreTheSameInEveryForm) {
  for (const AppStrings::Entry& e : AppStrings::all()) {
    auto it = kPlaceholderKeys.find(e.key);
    // An entry missing from the map must hold no '@' at all, so a text that gains its first
    // placeholder has to be listed.
    const auto expected = it == kPlaceholderKeys.end() ? 0 : it->second;
    for (std::string_view f : formsOf(e)) {
      // An empty form has no wording to fill, so it isn't held to the count.
      if (f.empty()) continue;
      EXPECT_EQ(std::count(f.begin(), f.end(), '@'), expected) << e.key << ": " << f;
    }
  }
}

// The English form is held to an exact number of lines, the others only to at least one break,
// since translations wrap at other words. Entries outside the map must have no break in any form.
TEST(AppStringsTable, LineBreaksStandInEveryFormOfTheTextsShownOnSeveralLines) {
  std::set<std::string_view> seen;
  for (const AppStrings::Entry& e : AppStrings::all()) {
    auto breaks = [](std::string_view f) { return std::count(f.begin(), f.end(), '\n'); };
    auto it = kMultiLineKeys.find(e.key);
    if (it == kMultiLineKeys.end()) {
      for (std::string_view f : formsOf(e)) EXPECT_EQ(breaks(f), 0) << e.key << ": " << f;
      continue;
    }
    // Remembers which listed keys were met in the table, for the check after the loop.
    seen.insert(e.key);
    // Lines are parted by breaks, so there is one break fewer than lines: coverTop10 is listed
    // with 3 lines and must hold 2.
    EXPECT_EQ(breaks(e.en), it->second - 1) << e.key << ": " << e.en;
    for (std::string_view f : formsOf(e)) {
      // Besides having nothing to check, an empty form must be passed over because front() and
      // back() below are undefined on an empty view.
      if (f.empty()) continue;
      EXPECT_GE(breaks(f), 1) << e.key << ": " << f;
      // A break parts two lines: it never opens or closes a form, nor leaves a blank line.
      EXPECT_NE(f.front(), '\n') << e.key;
      EXPECT_NE(f.back(), '\n') << e.key;
      EXPECT_EQ(f.find("\n\n"), f.npos) << e.key;
    }
  }
  // A key that is listed but no longer in the table would never be visited by the loop; it shows
  // up here as a smaller count.
  EXPECT_EQ(seen.size(), kMultiLineKeys.size());
}

// Follows the choice of form for entries with one, two, three and four forms, including the fall
// back to English when the chosen language has no wording.
TEST_F(AppStringsTest, ShowsTheFormOfTheLanguage) {
  AppStringsControl::setLang("es");
  // carShop has only English and Russian forms, so Spanish gets the English one.
  EXPECT_EQ(AppStrings::carShop.toString(), "Car Shop");
  // Here the Spanish form exists but is empty, and an empty form falls back to English just as an
  // absent one does.
  EXPECT_EQ(AppStrings::next.toString(), "Next");
  EXPECT_EQ(AppStrings::cancel.toString(), "Cancelar");
  // The extra fourth form doesn't shift the choice: Spanish still takes the third.
  EXPECT_EQ(AppStrings::playerDescription.toString(), AppStrings::find("playerDescription")->es);
  for (const char* lang : {"en", "ru", "es"}) {
    AppStringsControl::setLang(lang);
    EXPECT_EQ(AppStrings::vorbis.toString(), "Vorbis") << lang;
    // English and Russian each have their own "365"; Spanish has no form and reaches the same
    // figure by falling back.
    EXPECT_EQ(AppStrings::filmCardPlankDefValue.toString(), "365") << lang;
    // The 3 takes the place of the single '@'. The language is wrapped in std::string because
    // comparing two char pointers would compare addresses, not letters.
    EXPECT_EQ(AppStrings::weekN.replace(3), std::string(lang) == "en"   ? "Week 3"
                                            : std::string(lang) == "ru" ? "Неделя 3"
                                                                        : "Semana 3");
  }
}

// Unlike get, which throws, text answers an unknown key with the key itself, so a caller always
// has something to show.
TEST_F(AppStringsTest, TextByKeyIsInTheLanguageAndAnUnknownKeyReadsAsItself) {
  AppStringsControl::setLang("es");
  EXPECT_EQ(AppStrings::text("cancel"), "Cancelar");
  AppStringsControl::setLang("ru");
  // Compared with the member's own text, which shows that both ways of reading follow the same
  // language setting.
  EXPECT_EQ(AppStrings::text("cancel"), AppStrings::cancel.toString());
  EXPECT_EQ(AppStrings::text("noSuchText"), "noSuchText");
}

// The description holds one '@', filled here with 1 as the current tap time. The step of 0.5 must
// therefore stand in the wording itself, in each language, and changing the step means editing all
// three forms.
TEST_F(AppStringsTest, ClickPowerStatesTheStepAndTheTapTime) {
  struct Case {
    const char* lang;
    const char* step;
    const char* current;
  } cases[] = {
      {"en", "0.5 sec", ": 1 sec."},
      {"ru", "0.5 сек", ": 1 сек."},
      {"es", "0.5 seg", ": 1 seg."},
  };
  for (const Case& c : cases) {
    AppStringsControl::setLang(c.lang);
    const std::string t = AppStrings::clickPowerDescription.replace(1);
    // The text has several lines, so only the two phrases that carry numbers are searched for, and
    // the rest may be reworded freely.
    EXPECT_NE(t.find(c.step), t.npos) << t;
    EXPECT_NE(t.find(c.current), t.npos) << t;
    // Proves that the value went into the placeholder and that no sign is left for the player to
    // see.
    EXPECT_EQ(t.find('@'), t.npos) << t;
  }
}
