#include "support/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace benchsupport {

namespace {

// The console output as usual, keeping each run's value for the figures.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  explicit FigureReporter(const std::vector<Figure>& figures) : figures_(figures) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      for (const Figure& f : figures_) {
        if (f.run != name) continue;
        // A median beats a single repetition; otherwise the latest run wins.
        if (!median && medianSeen_.count(f.name)) continue;
        if (median) medianSeen_[f.name] = true;
        if (f.counter.empty()) {
          double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
          values_[f.name] = seconds * 1e3;
        } else if (auto it = r.counters.find(f.counter); it != r.counters.end()) {
          values_[f.name] = it->second.value;
        }
      }
    }
  }

  void write(const char* path) const {
    std::FILE* out = std::fopen(path, "a");
    if (!out) return;
    for (const Figure& f : figures_) {
      double v = f.value;
      if (!f.run.empty()) {
        auto it = values_.find(f.name);
        if (it == values_.end()) continue;
        v = it->second;
      }
      std::fprintf(out, "figure %s %.3f %s\n", f.name.c_str(), v, f.unit.c_str());
    }
    std::fclose(out);
  }

 private:
  const std::vector<Figure>& figures_;
  std::map<std::string, double> values_;
  std::map<std::string, bool> medianSeen_;
};

}  // namespace

int runWithFigures(int argc, char** argv, const std::vector<Figure>& figures) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter(figures);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (const char* path = std::getenv("TYCOON_FIGURES"); path && *path) reporter.write(path);
  return 0;
}

}  // namespace benchsupport
