/*
 * Finds assets by kind and name, reads them and keeps the results. LoadKind asks the cache, then
 * ResolveKind for a file, then runs the reader and the kind's check. RequestKind only queues; Pump
 * later puts each request through the same LoadKind, so both ways share cache entries. A kind must
 * be registered before it is loaded or requested.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/core/content_error.h"
#include "engine/platform/log.h"

namespace engine {

std::shared_ptr<Asset> ReadTextAsset(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto asset = std::make_shared<TextAsset>();
  asset->text = bytes.str();
  return asset;
}

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
  RegisterKind<TextAsset>({".xml", ".txt", ".csv", ".json"}, ReadTextAsset);
  RegisterAudioClipKind(*this);
}

bool IsResourceName(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  // A drive ("C:", "c:/") is a root too, wherever the game is ported.
  if (path.size() >= 2 && path[1] == ':') return false;
  // Whole components are compared, so "a/../b" is refused while "a..b" passes. With no separator
  // left, npos is clamped to the size and the last component is still tested.
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find_first_of("/\\", start), path.size());
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

const Resources::Kind& Resources::KindOf(std::type_index kind) const {
  auto it = kinds_.find(kind);
  if (it == kinds_.end())
    throw std::logic_error(std::string("no reader registered for ") + kind.name());
  return it->second;
}

std::optional<std::filesystem::path> Resources::ResolveKind(std::type_index kind,
                                                            const std::string& path) const {
  const Kind& entry = KindOf(kind);
  if (!IsResourceName(path)) return std::nullopt;
  // The name's bytes are taken as UTF-8 whatever the platform's narrow encoding.
  const std::filesystem::path relative{std::u8string(path.begin(), path.end())};
  for (const auto& root : roots_) {
    for (const auto& extension : entry.extensions) {
      std::filesystem::path file = root / relative;
      // Appended, not replaced, so a name with a dot keeps it: "v1.2" becomes "v1.2.xml".
      file += extension;
      std::error_code error;
      if (std::filesystem::is_regular_file(file, error)) return file;
    }
  }
  return std::nullopt;
}

std::shared_ptr<Asset> Resources::LoadKind(std::type_index kind, const std::string& path) {
  const auto key = std::make_pair(kind, path);
  // A cached null is a hit too, so a known miss does not search the disk again.
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::shared_ptr<Asset> asset;
  if (auto file = ResolveKind(kind, path)) {
    const Kind& entry = KindOf(kind);
    asset = entry.reader(*file);
    if (asset) {
      asset->path = path;
      if (entry.check) entry.check(*asset);
    }
  }
  // Reached only when neither reader nor check threw; after a throw nothing is cached and the next
  // load tries again.
  cache_[key] = asset;
  return asset;
}

std::shared_ptr<LoadRequest> Resources::RequestKind(std::type_index kind, const std::string& path) {
  KindOf(kind);  // fail now, not a frame later, on an unknown kind
  auto request = std::make_shared<LoadRequest>();
  request->kind_ = kind;
  request->path_ = path;
  pending_.push_back(request);
  return request;
}

void Resources::Pump() {
  // Taken out first, so a request made by a reader during the loop waits for the next Pump and
  // does not disturb the iteration.
  auto due = std::move(pending_);
  pending_.clear();
  // Each request succeeds or fails on its own: one that cannot be read (a broken template, a
  // file that fails to decode) completes with nothing and its error, and the rest still load.
  for (auto& request : due) {
    try {
      request->asset_ = LoadKind(request->kind_, request->path_);
    } catch (const std::exception& error) {
      request->error_ = std::current_exception();
      ReportFault("loading \"" + request->path_ + "\"", error);
    } catch (...) {
      request->error_ = std::current_exception();
      log().Exception("loading \"" + request->path_ + "\": unknown error");
    }
    // Set after success, miss and error alike, so code polling done() is not left waiting.
    request->done_ = true;
  }
}

}  // namespace engine
