#pragma once
// Figures of a benchmark program: named values that `bench/run --figures` prints, one line each
// ("figure NAME VALUE UNIT"), after the usual output of every program.
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

struct Figure {
  std::string name;     // what bench/run prints, e.g. "software_frame_540x960_ms"
  std::string run;      // the benchmark (name/args) it is taken from; empty for a fixed value
  std::string unit;     // how the value is printed
  std::string counter;  // a user counter of the run; empty for its real time per iteration, ms
  double value = 0;     // the fixed value when run is empty
  // For the worst of several runs (run left empty): each run with what the usual output calls
  // it when it is the worst, e.g. {"page_frame/bank/540x960", "bank"}.
  std::vector<std::pair<std::string, std::string>> worstOf = {};
  std::string worstWhat = {};  // what the runs are, e.g. "page"
};

// A run's real time per iteration in ms.
inline Figure timeFigure(std::string name, std::string run) {
  return {std::move(name), std::move(run), "ms", "", 0};
}
inline Figure counterFigure(std::string name, std::string run, std::string counter,
                            std::string unit) {
  return {std::move(name), std::move(run), std::move(unit), std::move(counter), 0};
}
inline Figure fixedFigure(std::string name, double value, std::string unit) {
  return {std::move(name), "", std::move(unit), "", value};
}
// The largest real time per iteration (ms) of the runs given; the usual output names the run
// it came from on a line of its own.
inline Figure worstTimeFigure(std::string name, std::string what,
                              std::vector<std::pair<std::string, std::string>> runs) {
  return {std::move(name), "", "ms", "", 0, std::move(runs), std::move(what)};
}

// Runs the program's benchmarks with the usual console output. When the environment variable
// TYCOON_FIGURES names a file, appends there the figures whose runs took place (the median of
// repetitions when there are several).
int runWithFigures(int argc, char** argv, const std::vector<Figure>& figures);

}  // namespace benchsupport
