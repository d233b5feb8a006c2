// The registry of fonts by name, and the search for font files on this machine.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "velora/Font.h"
#include "velora/TtfFont.h"

namespace velora {

namespace {

struct Registry {
  std::vector<std::unique_ptr<TtfFont>> fonts;  // in registration order; the first is the default
  std::unique_ptr<TtfFont> systemDefault;
  std::map<std::string, std::string> found;  // file name -> path
  // Every file under the font folders, by name, the first one of a name in search order.
  std::map<std::string, std::string> index;
  bool indexed = false;
};

Registry& registry() {
  static Registry r;
  return r;
}

void ensureTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("font: can't start the font engine: ") + TTF_GetError());
}

TtfFont* lookup(const std::string& name) {
  for (auto& f : registry().fonts)
    if (f->name() == name) return f.get();
  return nullptr;
}

std::vector<std::string> fontDirs() {
  std::vector<std::string> dirs;
#ifdef TYCOON_FONT_DIRS
  std::string all = TYCOON_FONT_DIRS;
#else
  std::string all = "/usr/share/fonts";
#endif
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    if (end > start) dirs.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return dirs;
}

}  // namespace

void FontRegistry::registerFont(const std::string& name, const std::string& facePath,
                                const std::string& fallbackPath) {
  ensureTtf();
  if (TtfFont* old = lookup(name)) {
    // Views may hold the font already, so a name keeps its first faces.
    if (old->facePath() == facePath && old->fallbackPath() == fallbackPath) return;
    throw std::runtime_error("font: " + name + " is already registered with other faces");
  }
  registry().fonts.push_back(std::make_unique<TtfFont>(name, facePath, fallbackPath));
}

bool FontRegistry::has(const std::string& name) { return lookup(name) != nullptr; }

Font& FontRegistry::get(const std::string& name) {
  Registry& r = registry();
  if (TtfFont* f = lookup(name)) return *f;
  if (!r.fonts.empty()) return *r.fonts.front();
  if (!r.systemDefault) {
    ensureTtf();
    std::string path = findFontFile("DejaVuSans.ttf");
    if (path.empty()) throw std::runtime_error("font: no font registered and no system font");
    r.systemDefault = std::make_unique<TtfFont>("default", path, std::string());
  }
  return *r.systemDefault;
}

std::vector<std::string> FontRegistry::names() {
  std::vector<std::string> out;
  for (auto& f : registry().fonts) out.push_back(f->name());
  return out;
}

std::string FontRegistry::findFontFile(const std::string& fileName) {
  namespace fs = std::filesystem;
  Registry& r = registry();
  if (auto it = r.found.find(fileName); it != r.found.end()) return it->second;
  std::string result;
  std::error_code ec;
  if (fileName.find('/') != std::string::npos) {
    if (fs::is_regular_file(fileName, ec)) result = fileName;
  } else {
    // One walk of the folders serves every name asked for; a miss walks them again, for a
    // file put there since.
    auto walk = [&] {
      r.index.clear();
      for (const std::string& dir : fontDirs()) {
        if (!fs::is_directory(dir, ec)) continue;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec),
            end;
        for (; !ec && it != end; it.increment(ec))
          if (it->is_regular_file(ec))
            r.index.emplace(it->path().filename().string(), it->path().string());
        ec.clear();
      }
    };
    bool fresh = !r.indexed;
    if (fresh) walk();
    r.indexed = true;
    auto it = r.index.find(fileName);
    if (it == r.index.end() && !fresh) {
      walk();
      it = r.index.find(fileName);
    }
    if (it != r.index.end()) result = it->second;
  }
  if (!result.empty()) r.found[fileName] = result;
  return result;
}

}  // namespace velora
