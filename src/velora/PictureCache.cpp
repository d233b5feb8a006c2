/*
 * Makes each picture at its first get and hands out the same texture afterwards. One store keeps
 * the textures by key and, beside them, a set of their addresses, so holds can answer from a bare
 * pointer.
 */
#include "velora/PictureCache.h"

#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "velora/Assets.h"

namespace velora {

namespace {

// Keyed by the file's path, so a test that moves the asset folder never gets another folder's
// picture.
using Key = std::tuple<std::string, double, double>;

struct Store {
  std::map<Key, std::shared_ptr<Texture>> made;
  // Bare pointers stay valid because made owns the same textures; the two must change together.
  std::unordered_set<const Texture*> held;
};

Store& store() {
  static Store s;
  return s;
}

}  // namespace

std::shared_ptr<Texture> PictureCache::get(const std::string& name, double scale,
                                           double pixelsPerUnit) {
  auto& s = store();
  // Scale and density are compared exactly, so 1 and 1.001 make two textures.
  Key key{Assets::picturePath(name), scale, pixelsPerUnit};
  if (auto it = s.made.find(key); it != s.made.end()) return it->second;
  // Nothing is stored before this returns, so a throw leaves the cache as it was and the next ask
  // tries again.
  auto texture = Texture::fromSvg(name, scale, pixelsPerUnit);
  s.held.insert(texture.get());
  s.made.emplace(std::move(key), texture);
  return texture;
}

bool PictureCache::has(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Assets::picturePath(name), ec);
}

bool PictureCache::isMade(const std::string& name, double scale, double pixelsPerUnit) {
  return store().made.count(Key{Assets::picturePath(name), scale, pixelsPerUnit}) > 0;
}

bool PictureCache::holds(const Texture* texture) {
  if (!texture) return false;
  const auto& held = store().held;
  if (held.count(texture)) return true;
  auto root = texture->root();
  return root && held.count(root.get());
}

void PictureCache::clear() {
  auto& s = store();
  // Textures still shared elsewhere live on, but holds no longer knows them.
  s.held.clear();
  s.made.clear();
}

}  // namespace velora
