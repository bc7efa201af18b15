#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/CsvTable.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

// Loads the game's content by address: a relative path inside the content folder such as
// "MasterData/item_list.asset". Addresses that are absolute or hold "..", a backslash or a NUL
// are refused with an AssetError, and so is any address whose real path (after symlinks) leaves
// the folder.
//
// Typed loads hand out shared assets and keep them cached until UnloadUnusedAssets() finds that
// nothing else holds them. A missing file gives null; a refused address or a file that is not what
// the load expects throws.
//
// Labels come from the index "labels.txt" at the content root:
//   # a comment; blank lines are ignored
//   [TalkEvents]
//   TalkEvents/Characters/character_1.asset
//   TalkEvents/Characters/character_2.asset
// A "[Label]" line starts a label; each address line after it carries that label. An address may
// be listed under several labels; each label's addresses keep their order in the file.
class AssetSystem : public EngineService {
 public:
  AssetSystem() = default;
  AssetSystem(const AssetSystem&) = delete;
  AssetSystem& operator=(const AssetSystem&) = delete;
  ~AssetSystem() override = default;

  // The content folder; until set, DefaultRoot() is used.
  void SetRoot(const std::filesystem::path& root);
  const std::filesystem::path& Root();

  // Throws AssetError for a refused or missing address.
  std::string LoadText(std::string_view address);
  // False for a missing or refused address; never throws for the address.
  bool Exists(std::string_view address);
  // Throws AssetError for a refused or missing address, or malformed CSV (naming file and line).
  CsvTable LoadCsv(std::string_view address);

  std::shared_ptr<const TextAsset> LoadTextAsset(std::string_view address);
  // A PNG or SVG image as a sprite named after the file (without extension). An address ending in
  // ".png" with no such file falls back to the ".svg" of the same name.
  std::shared_ptr<const Sprite> LoadSprite(std::string_view address);
  // A sprite atlas index; see SpriteAtlas for its format.
  std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view address);
  // A WAV, OGG or MP3 file; the duration is known for WAV.
  std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view address);

  template <class T>
  std::shared_ptr<const T> Load(std::string_view address) {
    if constexpr (std::is_same_v<T, TextAsset>)
      return LoadTextAsset(address);
    else if constexpr (std::is_same_v<T, Sprite>)
      return LoadSprite(address);
    else if constexpr (std::is_same_v<T, SpriteAtlas>)
      return LoadAtlas(address);
    else if constexpr (std::is_same_v<T, AudioClip>)
      return LoadAudioClip(address);
    else
      static_assert(sizeof(T) == 0, "no loader for this asset type");
  }

  // The window template registered at the address ("Prefabs/MessageWindow.prefab"), built on
  // first use by the current engine's template registry; null for an unknown address.
  const GameObject* LoadTemplate(std::string_view address);

  // The addresses carrying a label, in index order; empty for an unknown label.
  // Throws AssetError (naming "labels.txt" and the line) when the index is malformed.
  std::vector<std::string> LabelAddresses(std::string_view label);
  // Every asset carrying the label. A listed address without a file throws AssetError.
  template <class T>
  std::vector<std::shared_ptr<const T>> LoadAll(std::string_view label) {
    std::vector<std::shared_ptr<const T>> out;
    for (const auto& address : LabelAddresses(label)) {
      auto asset = Load<T>(address);
      if (!asset) throw AssetError("asset not found: \"" + address + "\" (label " + std::string(label) + ")");
      out.push_back(std::move(asset));
    }
    return out;
  }

  // Drops cached assets that nothing outside the cache holds; returns how many.
  std::size_t UnloadUnusedAssets();
  std::size_t cachedAssetCount() const { return _cache.size(); }

  static constexpr std::string_view LabelIndexAddress = "labels.txt";

  // The real file behind an address, or nothing when it does not exist (or is not a file).
  // Throws AssetError when the address is refused.
  std::optional<std::filesystem::path> Resolve(std::string_view address);

  // "--assets <path>" (or "--assets=<path>") from the command line, else DefaultRoot().
  static std::filesystem::path ResolveRoot(int argc, const char* const* argv);
  // "<exe dir>/assets" when that folder exists, else the source tree's assets/.
  static std::filesystem::path DefaultRoot();

 private:
  void EnsureRoot();
  void LoadLabels();
  template <class T>
  std::shared_ptr<const T> Cached(std::string_view address) const;
  template <class T>
  void Cache(std::string_view address, const std::shared_ptr<const T>& asset);

  std::filesystem::path _root;
  std::filesystem::path _canonicalRoot;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _cache;
  std::optional<std::unordered_map<std::string, std::vector<std::string>>> _labels;
};

// The current engine's asset system.
AssetSystem& Assets();

}  // namespace engine
