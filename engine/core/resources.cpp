/*
 * Serves assets by kind, scope folder and name, building each through the loader registered for
 * its kind and sharing the result from a cache. A direct load answers at once, while an
 * asynchronous one joins a queue that Pump drains through the same cached path. Loaders, cache,
 * queue and root folder share one static state, so a kind must be registered before its assets are
 * requested.
 */
#include "engine/core/asset.h"

#include <deque>
#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace oj {

namespace {

struct Kind {
  std::string name;
  Resources::Loader loader;
};

struct ResourceState {
  std::filesystem::path root = ".";
  std::map<std::type_index, Kind> kinds;
  std::map<std::tuple<std::type_index, std::string, std::string>, std::shared_ptr<Asset>> cache;
  std::deque<std::shared_ptr<AssetLoad::State>> pending;
};

ResourceState& State() {
  static ResourceState s;
  return s;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  State().root = std::move(root);
  // Cache keys hold the scope folder and name but not the root, so entries from the old root would
  // still match after the switch.
  State().cache.clear();
}

const std::filesystem::path& Resources::root() { return State().root; }

void Resources::RegisterKind(std::type_index kind, std::string kindName, Loader loader) {
  State().kinds[kind] = Kind{std::move(kindName), std::move(loader)};
}

std::string Resources::KindName(std::type_index kind) {
  auto it = State().kinds.find(kind);
  return it == State().kinds.end() ? std::string(kind.name()) : it->second.name;
}

std::shared_ptr<Asset> Resources::Load(std::type_index kind, const std::string& name, const AssetScope& scope) {
  auto& s = State();
  auto key = std::make_tuple(kind, scope.folder.string(), name);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto k = s.kinds.find(kind);
  if (k == s.kinds.end()) {
    LogError("no loader for assets of kind " + std::string(kind.name()));
    return nullptr;
  }
  std::shared_ptr<Asset> asset = k->second.loader(name, scope);
  // A failed load isn't cached, so the next request for the same key runs the loader again.
  if (asset) {
    if (asset->name().empty()) asset->SetName(name);
    s.cache[key] = asset;
  }
  return asset;
}

AssetLoad Resources::LoadAsync(std::type_index kind, const std::string& name) {
  auto st = std::make_shared<AssetLoad::State>();
  st->kind = kind;
  st->path = name;
  State().pending.push_back(st);
  return AssetLoad(st);
}

void Resources::Pump() {
  auto& s = State();
  // One load a frame: the result always arrives on a later frame than the request.
  if (s.pending.empty()) return;
  auto st = s.pending.front();
  s.pending.pop_front();
  st->asset = Load(st->kind, st->path);
  // Set even when Load returned null, so a failed request still completes.
  st->done = true;
}

void Resources::UnloadUnused() {
  auto& c = State().cache;
  for (auto it = c.begin(); it != c.end();) {
    // A count of one means the cache holds the last reference.
    if (it->second.use_count() == 1) {
      it = c.erase(it);
    } else {
      ++it;
    }
  }
}

size_t Resources::CachedCount() { return State().cache.size(); }

std::filesystem::path FindAssetFile(const std::string& name, const AssetScope& scope, const std::string& sub,
                                    const std::vector<std::string>& extensions) {
  // Names never climb out of the content tree.
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
  std::vector<std::filesystem::path> bases;
  if (!scope.folder.empty()) bases.push_back(scope.folder);
  bases.push_back(Resources::AssetsDir() / sub);
  // Folder order outranks extension order: with extensions .a and .b, the scope folder's .b file
  // is found before the shared folder's .a file.
  for (auto& base : bases)
    for (auto& ext : extensions) {
      auto p = base / (name + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  return {};
}

}  // namespace oj
