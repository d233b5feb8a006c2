// tycoon-shot: plays a scene of the game on a virtual clock and writes what the window shows
// as a PNG, with the software renderer or through a GPU one.
#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "shot/SceneRegistry.h"
#include "shot/Shot.h"
#include "velora/Offscreen.h"
#include "velora/Random.h"

// Parses a script of scene, size and input steps, then either draws one picture in this process
// or, when scene or language is "all", starts one child copy of the program per picture. Options
// that apply to every picture are collected while parsing and handed to the children unchanged;
// scene, language and output are set per child. The single-picture path starts SDL, opens the
// scene, plays the steps in command-line order, renders and saves. The exit code is 0 for success,
// 1 for a failed run and 2 for bad usage.
extern char** environ;

namespace {

// What --lang all expands to, in this order. A single --lang value is not checked against this
// list.
const char* const LANGUAGES[] = {"en", "ru", "es"};

// Goes to stderr for --help as well as for errors; the caller picks the exit code. The frame
// counts and scene names are filled in from Shot and SceneRegistry, so the text follows changes
// there.
void usage() {
  std::fprintf(
      stderr,
      "usage: tycoon-shot [--scene NAME|all|list] --out FILE.png|DIR [--size WxH] [--stage WxH]\n"
      "                   [--lang CODE|all] [--renderer software|opengl|opengles2] [--verbose]\n"
      "                   [--seed N] [--wait MS] [--tap X,Y] [--drag X1,Y1,X2,Y2] [--key TEXT]...\n"
      "  --size      window pixels (default 540x960)\n"
      "  --stage     canvas units (default: the canvas the game fits to the window)\n"
      "  --lang      the device language (en, ru, es, ...); all: one picture in each language\n"
      "  --renderer  software (default, headless), or a GPU renderer drawing in a hidden\n"
      "              window of the current display (xvfb-run gives one anywhere)\n"
      "  --seed      the random source's seed, so the same script plays the same run\n"
      "  --wait, --tap, --drag and --key play in the order given, after the scene is built:\n"
      "  taps and drags are in window pixels of --size, as mouse clicks; a tap holds %d\n"
      "  frames, a drag takes %d; --key types one character a frame; --verbose tells\n"
      "  where each tap lands in canvas units\n"
      "  --scene all writes every scene to DIR/NAME.png (DIR/NAME-en.png... with --lang all)\n"
      "  scenes:",
      shot::Shot::TAP_FRAMES, shot::Shot::DRAG_FRAMES);
  for (auto& n : shot::SceneRegistry::names()) std::fprintf(stderr, " %s", n.c_str());
  std::fprintf(stderr, "\n");
}

// Numbers separated by sep, exactly `count` of them.
bool numbers(const char* s, char sep, int count, double* out) {
  // With sep 'x' and count 2, "540x960" stores 540, steps over the x, stores 960 and then needs
  // the end of the text. On false, out may be partly written, so check the result before using it.
  const char* p = s;
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    out[i] = std::strtod(p, &end);
    // strtod leaves end at the start when it finds no number, which catches empty text and gaps
    // such as "5,,7".
    if (end == p) return false;
    if (i + 1 < count) {
      if (*end != sep) return false;
      p = end + 1;
    } else if (*end != '\0') {
      return false;
    }
  }
  return true;
}

// Runs this program once for each picture of the sheet, a few at a time, with the arguments
// it was given but the scene, language and output of that picture.
int sheet(const std::vector<std::string>& args, const std::vector<std::string>& scenes,
          const std::vector<std::string>& langs, bool named, const std::string& dir) {
  // An existing directory is no error. If it can't be made, the children fail to write and are
  // counted below.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  char self[4096];
  // readlink adds no terminator, so one byte is kept back for it.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    std::fprintf(stderr, "tycoon-shot: can't find its own program\n");
    return 1;
  }
  self[n] = '\0';
  struct Job {
    std::vector<std::string> argv;
    std::string out;
  };
  // Filled completely before anything starts, because running keeps pointers into this vector and
  // growing it would move the jobs.
  std::vector<Job> jobs;
  for (const auto& scene : scenes)
    for (const auto& lang : langs) {
      Job j;
      // The language goes into the name only when every language is drawn; otherwise the pictures
      // of one scene would overwrite each other.
      j.out = (std::filesystem::path(dir) / (scene + (named ? "-" + lang : "") + ".png")).string();
      // Each child gets one concrete scene and language, so it takes the single-picture path and
      // does not start a sheet of its own.
      j.argv = {self, "--scene", scene, "--lang", lang, "--out", j.out};
      j.argv.insert(j.argv.end(), args.begin(), args.end());
      jobs.push_back(std::move(j));
    }
  const size_t parallel = 4;
  std::vector<std::pair<pid_t, const Job*>> running;
  int failed = 0;
  // Blocks until some child ends, then frees its slot. A child killed by a signal counts as
  // failed, just like one with a nonzero exit code.
  auto reap = [&] {
    int status = 0;
    pid_t pid = wait(&status);
    for (size_t i = 0; i < running.size(); ++i)
      if (running[i].first == pid) {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
          std::fprintf(stderr, "tycoon-shot: %s failed\n", running[i].second->out.c_str());
          ++failed;
        }
        running.erase(running.begin() + static_cast<long>(i));
        return;
      }
  };
  for (const Job& j : jobs) {
    while (running.size() >= parallel) reap();
    // The pointers borrow the job's strings, and the list must end with a null.
    std::vector<char*> argv;
    for (const auto& a : j.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0) {
      std::fprintf(stderr, "tycoon-shot: can't start %s\n", j.out.c_str());
      // A job that never started is not added to running, so nobody waits for it.
      ++failed;
      continue;
    }
    running.push_back({pid, &j});
  }
  while (!running.empty()) reap();
  std::printf("%zu pictures in %s, %d failed\n", jobs.size(), dir.c_str(), failed);
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  shot::Shot::Options options;
  options.scene = shot::SceneRegistry::defaultName();
  std::string out, lang = "en";
  bool verbose = false;
  velora::RendererKind renderer = velora::RendererKind::Software;
  std::vector<shot::Step> steps;
  std::vector<std::string> passOn;  // what each picture of a sheet is given too
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Null for the last argument; options that need a value then fall through to the error branch.
    const char* val = i + 1 < argc ? argv[i + 1] : nullptr;
    bool ok = val != nullptr, keep = true;
    double v[4];
    if (arg == "--help" || arg == "-h") {
      usage();
      return 0;
    } else if (arg == "--verbose") {
      verbose = true;
      passOn.push_back(arg);
      // Skips the extra step at the loop's end, as this option takes no value.
      continue;
    } else if (arg == "--size" && val) {
      ok = numbers(val, 'x', 2, v) && v[0] >= 1 && v[1] >= 1 && v[0] <= 8192 && v[1] <= 8192;
      // Fractions are cut off: 540.9 becomes 540.
      options.windowW = static_cast<int>(v[0]);
      options.windowH = static_cast<int>(v[1]);
    } else if (arg == "--stage" && val) {
      ok = numbers(val, 'x', 2, v) && v[0] > 0 && v[1] > 0;
      options.stageW = v[0];
      options.stageH = v[1];
    } else if (arg == "--out" && val) {
      out = val;
      keep = false;
    } else if (arg == "--lang" && val) {
      lang = val;
      keep = false;
    } else if (arg == "--scene" && val) {
      options.scene = val;
      keep = false;
    } else if (arg == "--renderer" && val) {
      ok = velora::Offscreen::kindByName(val, renderer);
    } else if (arg == "--seed" && val) {
      char* end = nullptr;
      unsigned long long seed = std::strtoull(val, &end, 10);
      ok = end != val && *end == '\0';
      // Takes effect during parsing, so the source is seeded before the scene is built.
      velora::Random::seed(seed);
    } else if (arg == "--wait" && val) {
      char* end = nullptr;
      double ms = std::strtod(val, &end);
      ok = end != val && *end == '\0' && ms >= 0;
      steps.push_back(shot::Step::wait(ms));
    } else if (arg == "--tap" && val) {
      ok = numbers(val, ',', 2, v);
      steps.push_back(shot::Step::tap(v[0], v[1]));
    } else if (arg == "--drag" && val) {
      ok = numbers(val, ',', 4, v);
      steps.push_back(shot::Step::drag(v[0], v[1], v[2], v[3]));
    } else if (arg == "--key" && val) {
      steps.push_back(shot::Step::keys(val));
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "tycoon-shot: bad argument %s%s%s\n", arg.c_str(), val ? " " : "",
                   val ? val : "");
      usage();
      return 2;
    }
    if (keep) {
      passOn.push_back(arg);
      passOn.push_back(val);
    }
    ++i;
  }
  // Comes before the output check, so listing works without --out.
  if (options.scene == "list") {
    for (auto& n : shot::SceneRegistry::names()) std::printf("%s\n", n.c_str());
    return 0;
  }
  if (out.empty()) {
    usage();
    return 2;
  }
  // Either one makes --out a directory, even for a single scene in all languages.
  bool allScenes = options.scene == "all", allLangs = lang == "all";
  if (allScenes || allLangs) {
    std::vector<std::string> scenes =
        allScenes ? shot::SceneRegistry::names() : std::vector<std::string>{options.scene};
    std::vector<std::string> langs =
        allLangs ? std::vector<std::string>(std::begin(LANGUAGES), std::end(LANGUAGES))
                 : std::vector<std::string>{lang};
    return sheet(passOn, scenes, langs, allLangs, out);
  }
  options.lang = lang;
  options.log = verbose ? stdout : nullptr;

  // The software renderer needs no display at all.
  if (renderer == velora::RendererKind::Software) setenv("SDL_VIDEODRIVER", "dummy", 0);
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // For a GPU renderer SDL starts without subsystems, and startDisplay brings up the display next.
  if (SDL_Init(renderer == velora::RendererKind::Software ? SDL_INIT_VIDEO : 0) != 0) {
    std::fprintf(stderr, "tycoon-shot: can't start SDL: %s\n", SDL_GetError());
    return 1;
  }
  if (renderer != velora::RendererKind::Software && !velora::Offscreen::startDisplay()) {
    std::fprintf(stderr, "tycoon-shot: --renderer %s: %s\n", velora::Offscreen::name(renderer),
                 SDL_GetError());
    SDL_Quit();
    return 1;
  }
  int code = 0;
  {
    // This block ends the shot's life before SDL_Quit runs.
    std::string error;
    auto shot = shot::Shot::open(options, error);
    if (!shot) {
      std::fprintf(stderr, "tycoon-shot: %s\n", error.c_str());
      usage();
      SDL_Quit();
      return 2;
    }
    for (const shot::Step& s : steps) shot->play(s);
    SDL_Surface* picture = shot->render(renderer);
    if (!picture || IMG_SavePNG(picture, out.c_str()) != 0) {
      std::fprintf(stderr, "tycoon-shot: can't write %s: %s\n", out.c_str(), SDL_GetError());
      code = 1;
    }
    // The rendered surface belongs to this function, and is null when rendering failed.
    if (picture) SDL_FreeSurface(picture);
  }
  SDL_Quit();
  return code;
}
