#include "support/Figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace benchsupport {

namespace {

// The console output as usual, keeping each run's values for the figures.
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
      Values& v = runs_[name];
      // A median beats a single repetition; otherwise the latest run wins.
      if (!median && v.median) continue;
      v.median = median;
      double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      v.byCounter[""] = seconds * 1e3;
      for (const auto& [counter, c] : r.counters) v.byCounter[counter] = c.value;
    }
  }

  // The figure's value, and for a worst of several runs which one; none when its runs did not
  // take place.
  std::optional<std::pair<double, std::string>> value(const Figure& f) const {
    if (!f.worstOf.empty()) {
      std::optional<std::pair<double, std::string>> worst;
      for (const auto& [run, label] : f.worstOf)
        if (auto v = runValue(run, f.counter); v && (!worst || *v > worst->first))
          worst = std::pair{*v, label};
      return worst;
    }
    if (f.run.empty()) return std::pair{f.value, std::string()};
    if (auto v = runValue(f.run, f.counter)) return std::pair{*v, std::string()};
    return std::nullopt;
  }

  // One line per worst-of figure in the usual output, naming the run it came from.
  void printWorst() const {
    for (const Figure& f : figures_)
      if (auto v = value(f); v && !f.worstOf.empty())
        std::printf("%s: worst %s %s, %.3f %s\n", f.name.c_str(), f.worstWhat.c_str(),
                    v->second.c_str(), v->first, f.unit.c_str());
    std::fflush(stdout);
  }

  void write(const char* path) const {
    std::FILE* out = std::fopen(path, "a");
    if (!out) return;
    for (const Figure& f : figures_)
      if (auto v = value(f))
        std::fprintf(out, "figure %s %.3f %s\n", f.name.c_str(), v->first, f.unit.c_str());
    std::fclose(out);
  }

 private:
  struct Values {
    bool median = false;
    std::map<std::string, double> byCounter;  // "" for the real time per iteration, ms
  };

  std::optional<double> runValue(const std::string& run, const std::string& counter) const {
    auto r = runs_.find(run);
    if (r == runs_.end()) return std::nullopt;
    auto c = r->second.byCounter.find(counter);
    if (c == r->second.byCounter.end()) return std::nullopt;
    return c->second;
  }

  const std::vector<Figure>& figures_;
  std::map<std::string, Values> runs_;
};

}  // namespace

int runWithFigures(int argc, char** argv, const std::vector<Figure>& figures) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter(figures);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.printWorst();
  if (const char* path = std::getenv("TYCOON_FIGURES"); path && *path) reporter.write(path);
  return 0;
}

}  // namespace benchsupport
