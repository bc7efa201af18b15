/*
 * Turns a relative address into a real file inside the content folder and builds shared assets
 * from it. The typed file loads look in the cache first, then call Resolve, read the file and
 * cache the result; a miss or failure is not cached, so a file added later is found. SetRoot,
 * called directly or by EnsureRoot on first use, fixes the folder that lookups start from and
 * empties both the cache and the label index. Labels are parsed at the first query and kept until
 * the root is set again.
 */
#include "engine/assets/AssetSystem.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/assets/ImageInfo.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Longest symlink chain followed inside the content folder before giving up.
constexpr int MaxSymlinkHops = 40;

// A NUL is spelled out as \0, because what() returns a C string that would otherwise end there.
[[noreturn]] void Refuse(std::string_view address, std::string_view why) {
  std::string shown;
  for (const char c : address) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  throw AssetError("asset address refused (" + std::string(why) + "): \"" + shown + "\"");
}

// Looks at the text alone, before the file system is touched. The ".." test matches anywhere, so
// "a..b.png" is refused as well as "../b.png".
void CheckAddress(std::string_view address) {
  if (address.empty()) Refuse(address, "empty");
  if (address.find('\0') != std::string_view::npos) Refuse(address, "contains a NUL");
  if (address.find('\\') != std::string_view::npos) Refuse(address, "contains a backslash");
  if (address.front() == '/') Refuse(address, "absolute path");
  if (address.find("..") != std::string_view::npos) Refuse(address, "contains \"..\"");
}

// Compares whole components: /data/assets2 is not inside /data/assets, though its text starts the
// same way.
bool HasPrefix(const fs::path& p, const fs::path& prefix) {
  auto it = p.begin();
  for (const auto& part : prefix) {
    if (it == p.end() || *it != part) return false;
    ++it;
  }
  return true;
}

std::string ReadFile(const fs::path& path, std::string_view address) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError("cannot read asset \"" + std::string(address) + "\" at " + path.string());
  std::ostringstream out;
  // For an empty file this sets the fail bit on out, which is harmless: the result is an empty
  // string.
  out << in.rdbuf();
  return std::move(out).str();
}

// The file name of an address without its extension: "Images/Raw/ending_1.png" -> "ending_1".
std::string Stem(std::string_view address) {
  if (const auto slash = address.rfind('/'); slash != std::string_view::npos)
    address.remove_prefix(slash + 1);
  // Only the last dot counts, and never a leading one: "a.b.png" gives "a.b", while ".png" stays
  // ".png".
  if (const auto dot = address.rfind('.'); dot != std::string_view::npos && dot > 0)
    address = address.substr(0, dot);
  return std::string(address);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

// The type is part of the key, so the cast back from void meets the type that was stored, and one
// address can be cached as several kinds of asset.
template <class T>
std::shared_ptr<const T> AssetSystem::Cached(std::string_view address) const {
  const auto it = _cache.find({std::type_index(typeid(T)), std::string(address)});
  if (it == _cache.end()) return nullptr;
  return std::static_pointer_cast<const T>(it->second);
}

template <class T>
void AssetSystem::Cache(std::string_view address, const std::shared_ptr<const T>& asset) {
  _cache[{std::type_index(typeid(T)), std::string(address)}] = asset;
}

void AssetSystem::SetRoot(const fs::path& root) {
  _root = root;
  std::error_code ec;
  // Resolve starts its walk at this path and compares absolute symlink targets with it, so it must
  // hold no symlinks itself.
  _canonicalRoot = fs::canonical(root, ec);
  // A root that does not exist yet holds nothing; keep its absolute form so lookups simply miss.
  if (ec) _canonicalRoot = fs::absolute(root).lexically_normal();
  // Both belong to the previous folder. Assets already handed out live on through their shared
  // pointers.
  _cache.clear();
  _labels.reset();
}

const fs::path& AssetSystem::Root() {
  EnsureRoot();
  return _root;
}

void AssetSystem::EnsureRoot() {
  if (_root.empty()) SetRoot(DefaultRoot());
}

std::optional<fs::path> AssetSystem::Resolve(std::string_view address) {
  CheckAddress(address);
  EnsureRoot();

  // Walk the address one component at a time so that a symlink is followed only after its
  // target is known to stay inside the folder; nothing outside is ever stat'ed.
  std::deque<fs::path> todo;
  for (const auto& part : fs::path(address)) todo.push_back(part);
  fs::path current = _canonicalRoot;
  int hops = 0;
  while (!todo.empty()) {
    const fs::path part = todo.front();
    todo.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Only a symlink target can bring us here.
      if (current == _canonicalRoot) Refuse(address, "leaves the content folder");
      current = current.parent_path();
      continue;
    }
    const fs::path next = current / part;
    std::error_code ec;
    const auto status = fs::symlink_status(next, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    if (fs::is_symlink(status)) {
      // Counted over the whole address, so links that point at each other end here instead of
      // looping forever.
      if (++hops > MaxSymlinkHops) Refuse(address, "too many symlinks");
      const fs::path target = fs::read_symlink(next, ec);
      if (ec) return std::nullopt;
      std::deque<fs::path> parts;
      if (target.is_absolute()) {
        // An absolute target must spell out the canonical root, and the walk then restarts there
        // with what follows it. With the root /srv/assets, /srv/assets/x/y.png leaves x and y.png
        // to walk, whereas /srv/assets/../z passes this test but is refused at its "..".
        if (!HasPrefix(target, _canonicalRoot)) Refuse(address, "symlink leaves the content folder");
        current = _canonicalRoot;
        auto it = target.begin();
        for (auto r = _canonicalRoot.begin(); r != _canonicalRoot.end(); ++r) ++it;
        for (; it != target.end(); ++it) parts.push_back(*it);
      } else {
        // A relative target counts from the folder holding the link, which current still is, as it
        // has not moved on to next.
        for (const auto& p : target) parts.push_back(p);
      }
      // The target goes in front, so it is walked before the rest of the address and its own links
      // are checked too.
      todo.insert(todo.begin(), parts.begin(), parts.end());
      continue;
    }
    // With components left to walk, this one must be a folder; a file here means the address does
    // not exist.
    if (!todo.empty() && !fs::is_directory(status)) return std::nullopt;
    current = next;
  }
  std::error_code ec;
  // The address may also end at a folder, or at the root itself for ".", and neither counts as an
  // asset.
  if (!fs::is_regular_file(current, ec)) return std::nullopt;
  return current;
}

std::string AssetSystem::LoadText(std::string_view address) {
  const auto path = Resolve(address);
  if (!path) {
    throw AssetError("asset not found: \"" + std::string(address) + "\" (content folder " + _root.string() +
                     ")");
  }
  return ReadFile(*path, address);
}

bool AssetSystem::Exists(std::string_view address) {
  try {
    return Resolve(address).has_value();
  } catch (const AssetError&) {
    return false;
  }
}

CsvTable AssetSystem::LoadCsv(std::string_view address) {
  return CsvTable::Parse(LoadText(address), address);
}

std::shared_ptr<const TextAsset> AssetSystem::LoadTextAsset(std::string_view address) {
  if (auto hit = Cached<TextAsset>(address)) return hit;
  const auto path = Resolve(address);
  if (!path) return nullptr;
  auto asset =
      std::make_shared<const TextAsset>(Stem(address), std::string(address), ReadFile(*path, address));
  Cache(address, asset);
  return asset;
}

std::shared_ptr<const Sprite> AssetSystem::LoadSprite(std::string_view address) {
  if (auto hit = Cached<Sprite>(address)) return hit;
  auto path = Resolve(address);
  // The game names its single pictures "<name>.png"; the content draws them as SVG beside that.
  if (!path && address.size() > 4 && address.substr(address.size() - 4) == ".png")
    path = Resolve(std::string(address.substr(0, address.size() - 4)) + ".svg");
  if (!path) return nullptr;
  const auto info = ImageInfo::FromFile(*path);
  if (!info) throw AssetError("not a PNG or SVG image with a size: \"" + std::string(address) + "\"");
  auto sprite = std::make_shared<const Sprite>(Stem(address), *path, info->width, info->height);
  // Cached under the address asked for, even when the picture came from the .svg, so the next load
  // skips both lookups.
  Cache(address, sprite);
  return sprite;
}

std::shared_ptr<const SpriteAtlas> AssetSystem::LoadAtlas(std::string_view address) {
  if (auto hit = Cached<SpriteAtlas>(address)) return hit;
  const auto path = Resolve(address);
  if (!path) return nullptr;
  std::shared_ptr<const SpriteAtlas> atlas = SpriteAtlas::Parse(ReadFile(*path, address), address, *this);
  Cache(address, atlas);
  return atlas;
}

std::shared_ptr<const AudioClip> AssetSystem::LoadAudioClip(std::string_view address) {
  if (auto hit = Cached<AudioClip>(address)) return hit;
  const auto path = Resolve(address);
  if (!path) return nullptr;
  auto clip = std::make_shared<const AudioClip>(Stem(address), std::string(address), *path,
                                                AudioClip::ReadDuration(*path));
  Cache(address, clip);
  return clip;
}

void AssetSystem::LoadLabels() {
  if (_labels) return;
  // Filled locally and stored only at the end: a malformed index throws again on the next query
  // instead of leaving half its labels behind. With no index file the empty map is stored, so the
  // file is not looked for again until SetRoot.
  std::unordered_map<std::string, std::vector<std::string>> labels;
  const auto path = Resolve(LabelIndexAddress);
  if (path) {
    const std::string text = ReadFile(*path, LabelIndexAddress);
    std::string_view rest = text;
    // Skips a UTF-8 byte order mark, which would otherwise hide the "[" or "#" of the first line.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    std::vector<std::string>* current = nullptr;
    int lineNo = 0;
    while (!rest.empty()) {
      const auto end = rest.find('\n');
      const std::string_view line = Trim(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      ++lineNo;
      if (line.empty() || line.front() == '#') continue;
      if (line.front() == '[') {
        if (line.size() < 3 || line.back() != ']') {
          throw AssetError(std::string(LabelIndexAddress) + ":" + std::to_string(lineNo) +
                           ": malformed label line");
        }
        // A label that appears a second time goes on adding to its first list.
        current = &labels[std::string(Trim(line.substr(1, line.size() - 2)))];
        continue;
      }
      if (!current) {
        throw AssetError(std::string(LabelIndexAddress) + ":" + std::to_string(lineNo) +
                         ": an address before any [Label] line");
      }
      current->emplace_back(line);
    }
  }
  _labels = std::move(labels);
}

std::vector<std::string> AssetSystem::LabelAddresses(std::string_view label) {
  EnsureRoot();
  LoadLabels();
  const auto it = _labels->find(std::string(label));
  return it == _labels->end() ? std::vector<std::string>{} : it->second;
}

std::size_t AssetSystem::UnloadUnusedAssets() {
  std::size_t dropped = 0;
  for (auto it = _cache.begin(); it != _cache.end();) {
    // A count of one is the cache's own reference. This is a single pass, so an asset held only by
    // another cached asset may need a second call to go.
    if (it->second.use_count() == 1) {
      it = _cache.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

fs::path AssetSystem::ResolveRoot(int argc, const char* const* argv) {
  const std::string_view option = "--assets";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == option && i + 1 < argc) return fs::path(argv[i + 1]);
    // Needs at least one character after the "=": a bare "--assets=" is passed over, as is a final
    // "--assets" with no value, and the search goes on.
    if (arg.size() > option.size() + 1 && arg.substr(0, option.size()) == option &&
        arg[option.size()] == '=') {
      return fs::path(arg.substr(option.size() + 1));
    }
  }
  return DefaultRoot();
}

fs::path AssetSystem::DefaultRoot() {
  std::error_code ec;
  // On Linux this link names the running executable, so the folder is found whatever the working
  // directory is. Where it cannot be read, the fallbacks below apply.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = exe.parent_path() / "assets";
    if (fs::is_directory(beside, ec)) return beside;
  }
#ifdef MARQUET_SOURCE_ASSETS
  return fs::path(MARQUET_SOURCE_ASSETS);
#else
  // A relative path, which SetRoot resolves against the working directory at the time of its call.
  return fs::path("assets");
#endif
}

// Asks the engine's template registry, so the address is neither checked nor resolved to a file
// here, and the asset cache is not involved.
const GameObject* AssetSystem::LoadTemplate(std::string_view address) {
  return Engine::Current().templates().Get(std::string(address));
}

AssetSystem& Assets() { return Engine::Current().Service<AssetSystem>(); }

}  // namespace engine
