// Times loading a game store of many records from the save database, as the game does at start:
// open and check the file, try a write that is rolled back, decode the store, hand the game's
// records to their objects. The records past the game's own are ones no object takes (left by
// an older or a damaged save). The check of the file alone is timed too, the full one beside
// the quick one, which lets through damage that refuses every write.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storageSystem/Storage.h"
#include "platform/SqliteStore.h"
#include "support/Figures.h"

namespace {

namespace fs = std::filesystem;
using engine::storageSystem::Data;
using engine::storageSystem::IStoreObject;
using platform::StoreList;
using platform::StoreValue;

constexpr const char* STORE = "kd9_hfaoqjymefh_6";
constexpr int GAME_RECORDS = 22;

// Reads one number back, as a saved object does.
class Reader : public IStoreObject {
 public:
  void onStore(Data& data) override { data.putNumber("v", value); }
  void onRestore(const Data& data) override { value = data.getNumber("v"); }
  double value = 0;
};

// A folder holding a save database whose game store has `records` records.
fs::path databaseWith(int records) {
  std::string pattern = (fs::temp_directory_path() / "savesLoadXXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  StoreList content;
  content.reserve(static_cast<std::size_t>(records));
  for (int i = 0; i < records; ++i) {
    content.push_back(StoreList{"n" + std::to_string(i), StoreList{"v", "name"},
                                StoreList{double(i), "record " + std::to_string(i)}});
  }
  platform::SqliteStore(pattern).write(STORE, StoreValue(std::move(content)));
  return pattern;
}

void BM_LoadGameStore(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const fs::path folder = databaseWith(records);
  for (auto _ : state) {
    platform::SqliteStore device(folder.string());
    engine::storageSystem::Storage storage(STORE, device);
    std::vector<Reader> objects(GAME_RECORDS);
    for (int i = 0; i < GAME_RECORDS; ++i) storage.add("n" + std::to_string(i), objects[i]);
    storage.restore();
    benchmark::DoNotOptimize(objects.back().value);
  }
  state.SetItemsProcessed(state.iterations() * records);
  state.SetComplexityN(records);
  fs::remove_all(folder);
}
BENCHMARK(BM_LoadGameStore)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_CheckAtOpen(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  const fs::path folder = databaseWith(100000);
  const std::string file = (folder / platform::SqliteStore::FILE_NAME).string();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(db, full ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
  }
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
  fs::remove_all(folder);
}
BENCHMARK(BM_CheckAtOpen)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::runWithFigures(
      argc, argv,
      {benchsupport::timeFigure("load_100000_records_ms", "BM_LoadGameStore/100000"),
       benchsupport::fixedFigure("load_100000_records_limit_ms", 1000, "ms"),
       benchsupport::timeFigure("full_check_100000_records_ms", "BM_CheckAtOpen/full:1"),
       benchsupport::timeFigure("quick_check_100000_records_ms", "BM_CheckAtOpen/full:0")});
}
