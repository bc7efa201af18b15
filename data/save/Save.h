#pragma once

#include <optional>

#include <string>
#include <string_view>

#include "data/save/SaveDataManager.h"

namespace Korvane::Scripts::SaveData {

// Static access to the save records and to loading and saving, over the current run's manager.
class Save {
public:
    Save() = delete;

    static SaveData::Player& Player() { return SaveDataManager::Instance().Player(); }
    static SaveData::Store& Store() { return SaveDataManager::Instance().Store(); }
    static SaveData::PlayerEnergy& PlayerEnergy() { return SaveDataManager::Instance().PlayerEnergy(); }
    static SaveData::SalesHolder& SalesHolder() { return SaveDataManager::Instance().SalesHolder(); }
    static SaveData::Items& Items() { return SaveDataManager::Instance().Items(); }
    static SaveData::Recipes& Recipes() { return SaveDataManager::Instance().Recipes(); }
    static SaveData::StoreTables& StoreTables() { return SaveDataManager::Instance().StoreTables(); }
    static SaveData::StoreInteriors& StoreInteriors() { return SaveDataManager::Instance().StoreInteriors(); }
    static SaveData::BackgroundSale& BackgroundSale() { return SaveDataManager::Instance().BackgroundSale(); }
    static SaveData::Letters& Letters() { return SaveDataManager::Instance().Letters(); }
    static SaveData::Shops& Shops() { return SaveDataManager::Instance().Shops(); }
    static SaveData::ShopMaking& ShopMaking() { return SaveDataManager::Instance().ShopMaking(); }
    static SaveData::DungeonStages& DungeonStages() { return SaveDataManager::Instance().DungeonStages(); }
    static SaveData::SoldierStatus& SoldierStatus() { return SaveDataManager::Instance().SoldierStatus(); }
    static SaveData::Config& Config() { return SaveDataManager::Instance().Config(); }
    static SaveData::Achievements& Achievements() { return SaveDataManager::Instance().Achievements(); }
    static SaveData::Log& Log() { return SaveDataManager::Instance().Log(); }
    static SaveData::Tutorials& Tutorials() { return SaveDataManager::Instance().Tutorials(); }
    static SaveData::RewardBonuses& RewardBonuses() { return SaveDataManager::Instance().RewardBonuses(); }
    static SaveData::LastUpdatedTime& LastUpdatedTime() { return SaveDataManager::Instance().LastUpdatedTime(); }

    // Stamps the last-saved date, then saves; before the first load only a forced save writes.
    static bool DoSave(bool isForce);
    static bool DoLoad();
    static bool IsRestored();
    // See SaveDataManager: the save could not be read and is kept; saves are held.
    static bool IsSaveHeld();
    static void ChooseNewGame();
    // See SaveDataManager: the latest save could not be written.
    static bool HasSaveFailed();
    static std::string ReadByteStringJson();
    // See SaveDataManager::WriteByteStringJson; the caller reloads to take the new file in.
    static bool WriteByteStringJson(std::string_view byteStringJson);
    // See SaveDataManager::CheckByteStringJson: writes nothing.
    static std::optional<std::string> CheckByteStringJson(std::string_view byteStringJson);
};

} // namespace Korvane::Scripts::SaveData
