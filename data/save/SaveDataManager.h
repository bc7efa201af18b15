#pragma once

#include <optional>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/SaveDataBundle.h"
#include "data/save/records/Achievements.h"
#include "data/save/records/BackgroundSale.h"
#include "data/save/records/Config.h"
#include "data/save/records/DungeonStages.h"
#include "data/save/records/Items.h"
#include "data/save/records/LastUpdatedTime.h"
#include "data/save/records/Letters.h"
#include "data/save/records/Log.h"
#include "data/save/records/Player.h"
#include "data/save/records/PlayerEnergy.h"
#include "data/save/records/Recipes.h"
#include "data/save/records/RewardBonuses.h"
#include "data/save/records/SalesHolder.h"
#include "data/save/records/ShopMaking.h"
#include "data/save/records/Shops.h"
#include "data/save/records/SoldierStatus.h"
#include "data/save/records/Store.h"
#include "data/save/records/StoreInteriors.h"
#include "data/save/records/StoreTables.h"
#include "data/save/records/Tutorials.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Scripts::SaveData {

// The one owner of all saved state: the save bundle with the 20 records in file order, whether
// a load ran and whether one had to take the backup. Made on first use, one per run.
class SaveDataManager : public SingletonBase<SaveDataManager> {
public:
    static constexpr const char* BundleFileName = "bundle.dat";

    SaveDataManager();
    SaveDataManager(const SaveDataManager&) = delete;
    SaveDataManager& operator=(const SaveDataManager&) = delete;

    // Builds the bundle and every record anew, at their defaults.
    void Initialize();

    // True when every bundle was read (from the file or its backup). A bundle whose file is there
    // but could not be read holds the saves (IsSaveHeld) until a later load reads it.
    bool Load();
    // Refuses to write before the first load unless forced, and while the saves are held.
    bool Save(bool isForce);

    // The device-transfer payload of the save files as they are on disk; "" when a file is there
    // but could not be read (the failure is reported).
    std::string ReadByteStringJson();
    // Writes the payload's save files in place of the game's own. Throws std::invalid_argument,
    // before anything is written, for a payload that is not a JSON object of strings, or whose
    // member for one of the game's files is not Base64 of a save file this game can read.
    bool WriteByteStringJson(std::string_view byteStringJson);
    // Writes nothing: the user id of the game in a transfer payload that WriteByteStringJson would
    // take whole, holding this game's own save file within the file size limit and a user id of 32
    // lower-case hex digits; nothing for any other payload.
    std::optional<std::string> CheckByteStringJson(std::string_view byteStringJson) const;

    bool IsRestored() const { return _isRestored; }
    bool IsLoaded() const { return _isLoaded; }

    // For telling the player (the splash shows it): the last load found a save it could not read
    // (no access, an I/O error, far too large, or damaged with no backup that reads). The game
    // runs on default records but writes nothing over that file, forced or not, until a later
    // load reads it or the player chooses a new game (ChooseNewGame).
    bool IsSaveHeld() const { return _isSaveHeld; }
    // The player chose to start anew over a save that could not be read: the next save replaces
    // it. A backup that reads stays as it is until a save has replaced the file.
    void ChooseNewGame() { _isSaveHeld = false; }
    // For telling the player: the latest save could not be written (a full disk, a read-only
    // folder...); cleared by the next save that is written.
    bool HasSaveFailed() const { return _hasSaveFailed; }

    SaveData::Player& Player() { return *_player; }
    SaveData::Store& Store() { return *_store; }
    SaveData::PlayerEnergy& PlayerEnergy() { return *_playerEnergy; }
    SaveData::SalesHolder& SalesHolder() { return *_salesHolder; }
    SaveData::Items& Items() { return *_items; }
    SaveData::Recipes& Recipes() { return *_recipes; }
    SaveData::StoreTables& StoreTables() { return *_storeTables; }
    SaveData::StoreInteriors& StoreInteriors() { return *_storeInteriors; }
    SaveData::BackgroundSale& BackgroundSale() { return *_backgroundSale; }
    SaveData::Letters& Letters() { return *_letters; }
    SaveData::Shops& Shops() { return *_shops; }
    SaveData::ShopMaking& ShopMaking() { return *_shopMaking; }
    SaveData::DungeonStages& DungeonStages() { return *_dungeonStages; }
    SaveData::SoldierStatus& SoldierStatus() { return *_soldierStatus; }
    SaveData::Config& Config() { return *_config; }
    SaveData::Achievements& Achievements() { return *_achievements; }
    SaveData::Log& Log() { return *_log; }
    SaveData::Tutorials& Tutorials() { return *_tutorials; }
    SaveData::RewardBonuses& RewardBonuses() { return *_rewardBonuses; }
    SaveData::LastUpdatedTime& LastUpdatedTime() { return *_lastUpdatedTime; }

    const std::vector<std::unique_ptr<SaveDataBundle>>& SaveDataBundles() const { return _saveDataBundles; }

private:
    template <class Record>
    void Make(std::unique_ptr<Record>& field, SaveDataBundle& bundle);

    std::unique_ptr<SaveData::Player> _player;
    std::unique_ptr<SaveData::Store> _store;
    std::unique_ptr<SaveData::PlayerEnergy> _playerEnergy;
    std::unique_ptr<SaveData::SalesHolder> _salesHolder;
    std::unique_ptr<SaveData::Items> _items;
    std::unique_ptr<SaveData::Recipes> _recipes;
    std::unique_ptr<SaveData::StoreTables> _storeTables;
    std::unique_ptr<SaveData::StoreInteriors> _storeInteriors;
    std::unique_ptr<SaveData::BackgroundSale> _backgroundSale;
    std::unique_ptr<SaveData::Letters> _letters;
    std::unique_ptr<SaveData::Shops> _shops;
    std::unique_ptr<SaveData::ShopMaking> _shopMaking;
    std::unique_ptr<SaveData::DungeonStages> _dungeonStages;
    std::unique_ptr<SaveData::SoldierStatus> _soldierStatus;
    std::unique_ptr<SaveData::Config> _config;
    std::unique_ptr<SaveData::Achievements> _achievements;
    std::unique_ptr<SaveData::Log> _log;
    std::unique_ptr<SaveData::Tutorials> _tutorials;
    std::unique_ptr<SaveData::RewardBonuses> _rewardBonuses;
    std::unique_ptr<SaveData::LastUpdatedTime> _lastUpdatedTime;

    // Declared after the records: the bundles, which point at them, go first.
    std::vector<std::unique_ptr<SaveDataBundle>> _saveDataBundles;
    bool _isLoaded = false;
    bool _isRestored = false;
    bool _isSaveHeld = false;
    bool _heldReported = false;
    bool _hasSaveFailed = false;
};

} // namespace Korvane::Scripts::SaveData
