#pragma once
// Content addressed by relative path without extension ("XML/道具", "预制体/弹条", "图片/3").
// Names stay inside the roots: an absolute name or one with a ".." component is refused and
// loads as missing, so that content naming a path cannot reach other files of the machine.
//
// Each kind of asset registers the extensions it is stored under and a reader. Loads go through
// one cache keyed by kind and path; a path with no file is cached as a miss and stays one for the
// run. Background requests complete at the start of a later frame. Roots are searched in order,
// so generated content in the build tree can sit beside hand-written content in the sources.
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  std::string path;  // the relative path it was loaded from
};

class TextAsset : public Asset {
 public:
  std::string text;
};

class LoadRequest {
 public:
  bool done() const { return done_; }
  // The asset, or null for a missing resource or a failed read. Valid once done.
  const std::shared_ptr<Asset>& asset() const { return asset_; }
  // Why the resource could not be read (its reader threw); null when it loaded or is missing.
  const std::exception_ptr& error() const { return error_; }

 private:
  friend class Resources;
  bool done_ = false;
  std::shared_ptr<Asset> asset_;
  std::exception_ptr error_;
  std::type_index kind_ = typeid(void);
  std::string path_;
};

class Resources {
 public:
  using Reader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)>;
  // Run on every asset of the kind once it is read and its path set; throws to refuse it.
  using Check = std::function<void(Asset& asset)>;

  explicit Resources(std::vector<std::filesystem::path> roots = {});

  void AddRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  template <class T>
  void RegisterKind(std::vector<std::string> extensions, Reader reader, Check check = {}) {
    kinds_[typeid(T)] = {std::move(extensions), std::move(reader), std::move(check)};
  }
  template <class T>
  bool HasKind() const {
    return kinds_.count(typeid(T)) > 0;
  }

  // Immediate load through the cache; null when there is no such resource.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadKind(typeid(T), path));
  }
  // Background load; the request completes at the start of a later frame, with the asset, with
  // nothing, or with the error its reader threw (which is logged and not cached).
  template <class T>
  std::shared_ptr<LoadRequest> LoadAsync(const std::string& path) {
    return RequestKind(typeid(T), path);
  }
  // Whether the cache already holds an entry (asset or miss) for the path.
  template <class T>
  bool IsCached(const std::string& path) const {
    return cache_.count({typeid(T), path}) > 0;
  }

  // The file a path of that kind would be read from, if one exists.
  template <class T>
  std::optional<std::filesystem::path> Resolve(const std::string& path) const {
    return ResolveKind(typeid(T), path);
  }

  // Completes the requests made before this call. The frame loop calls it as a frame begins.
  void Pump();
  // Requests wait for the next Pump.
  bool pending() const { return !pending_.empty(); }

  std::shared_ptr<Asset> LoadKind(std::type_index kind, const std::string& path);
  std::shared_ptr<LoadRequest> RequestKind(std::type_index kind, const std::string& path);
  std::optional<std::filesystem::path> ResolveKind(std::type_index kind,
                                                   const std::string& path) const;

 private:
  struct Kind {
    std::vector<std::string> extensions;
    Reader reader;
    Check check;
  };
  const Kind& KindOf(std::type_index kind) const;

  std::vector<std::filesystem::path> roots_;
  std::map<std::type_index, Kind> kinds_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache_;
  std::vector<std::shared_ptr<LoadRequest>> pending_;
};

// Whether path is a name the roots can hold: not empty, relative (no leading "/" or "\\", no drive
// such as "C:"), and without a ".." component ("/" and "\\" both separate components).
bool IsResourceName(std::string_view path);

// Text read as UTF-8 bytes; registered for every Resources under .xml, .txt, .csv and .json.
std::shared_ptr<Asset> ReadTextAsset(const std::filesystem::path& file);

}  // namespace engine
