// Start-up of the real game binary, headless (dummy video, SDL's software renderer): from the
// process start to the first frame of the game screen, beside SDL's own start with an empty
// window; and the game's resident memory once its screen has stood a second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Figures.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Child {
  pid_t pid = -1;
  std::FILE* out = nullptr;
};

// Starts a program with its output piped here, headless, with a data folder of its own so
// every start is a first run.
Child spawn(const std::vector<std::string>& args, const fs::path& home) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    for (const char* drop : {"SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "SDL_RENDER_DRIVER=", "HOME=",
                             "XDG_DATA_HOME=", "TYCOON_START_REPORT="})
      if (kv.rfind(drop, 0) == 0) kv.clear();
    if (!kv.empty()) env.push_back(kv);
  }
  env.push_back("SDL_VIDEODRIVER=dummy");
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back("SDL_RENDER_DRIVER=software");
  env.push_back("HOME=" + home.string());
  env.push_back("XDG_DATA_HOME=" + (home / "data").string());
  env.push_back("TYCOON_START_REPORT=1");
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Child c;
  if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (c.pid < 0) {
    close(fds[0]);
    return {};
  }
  c.out = fdopen(fds[0], "r");
  return c;
}

// The value of the next output line that starts with key; -1 when the program ends first.
long long readValue(Child& c, const char* key) {
  char line[256];
  std::size_t n = std::strlen(key);
  while (c.out && std::fgets(line, sizeof line, c.out))
    if (std::strncmp(line, key, n) == 0 && line[n] == ' ') return std::atoll(line + n + 1);
  return -1;
}

void finish(Child& c, bool kill) {
  if (kill && c.pid > 0) ::kill(c.pid, SIGKILL);
  if (c.out) std::fclose(c.out);
  if (c.pid > 0) waitpid(c.pid, nullptr, 0);
  c = {};
}

long long nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Home {
  fs::path dir;
  Home() {
    char pattern[] = "/tmp/tycoon-bench-XXXXXX";
    dir = mkdtemp(pattern) ? fs::path(pattern) : fs::temp_directory_path();
  }
  ~Home() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Forgets the saves of the last start.
  void clear() {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
  }
};

// From the spawn to the line the program prints at its first frame.
void startTime(benchmark::State& state, const std::vector<std::string>& args, const char* key,
               bool kill) {
  Home home;
  for (auto _ : state) {
    home.clear();
    long long t0 = nowNs();
    Child c = spawn(args, home.dir);
    long long shown = readValue(c, key);
    finish(c, kill);
    if (shown < 0) {
      state.SkipWithError("the program ended before its first frame");
      return;
    }
    state.SetIterationTime(double(shown - t0) / 1e9);
  }
}

std::vector<std::string> gameArgs(int w, int h) {
  return {(binDir() / "tycoon").string(), "--size", std::to_string(w) + "x" + std::to_string(h)};
}

void firstGameFrame(benchmark::State& state) {
  int w = int(state.range(0)), h = int(state.range(1));
  startTime(state, gameArgs(w, h), "first_game_frame_ns", true);
}
BENCHMARK(firstGameFrame)
    ->Name("first_game_frame")
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void sdlWindowStart(benchmark::State& state) {
  int w = int(state.range(0)), h = int(state.range(1));
  startTime(state, {(binDir() / "sdl-empty-window").string(), std::to_string(w), std::to_string(h)},
            "first_frame_ns", false);
}
BENCHMARK(sdlWindowStart)
    ->Name("sdl_window_start")
    ->Args({540, 960})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The game's resident memory a second after its screen first stood, at 1080 x 1920.
void residentMemory(benchmark::State& state) {
  Home home;
  double mb = 0;
  for (auto _ : state) {
    home.clear();
    Child c = spawn(gameArgs(1080, 1920), home.dir);
    long long kb = readValue(c, "rss_kb");
    finish(c, kb < 0);
    if (kb < 0) {
      state.SkipWithError("the game ended before it told its memory");
      return;
    }
    mb = double(kb) / 1024;
  }
  state.counters["rss_mb"] = mb;
}
BENCHMARK(residentMemory)->Name("rss/1080x1920")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::runWithFigures(
      argc, argv,
      {benchsupport::timeFigure("first_game_frame_ms", "first_game_frame/540/960"),
       benchsupport::timeFigure("first_game_frame_1080x1920_ms", "first_game_frame/1080/1920"),
       benchsupport::timeFigure("sdl_window_start_ms", "sdl_window_start/540/960"),
       benchsupport::counterFigure("rss_1080x1920_mb", "rss/1080x1920", "rss_mb", "MB")});
}
