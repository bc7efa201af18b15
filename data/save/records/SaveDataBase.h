#pragma once

#include <string>
#include <vector>

#include "data/save/ISaveData.h"
#include "data/save/ISaveValue.h"
#include "engine/rx/CompositeDisposable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The base of every save record: its values in registration order (also the order of import and
// export), reset, import, export, and a dirty flag that any real change sets once watching began.
// A record registers its values on its first Initialize; later calls only reset them.
class SaveDataBase : public ISaveData {
public:
    SaveDataBase(const SaveDataBase&) = delete;
    SaveDataBase& operator=(const SaveDataBase&) = delete;
    ~SaveDataBase() override;

    void ImportFrom(const SaveValue::SaveValueContainer& container) override;
    void ExportTo(SaveValue::SaveValueContainer& container) const override;
    void Initialize() override;
    // Replaces the change subscriptions; the flag is left as it is.
    void StartWatchingUpdate() override;
    bool IsUpdated() const override { return _isUpdated; }
    void ResetUpdated() override { _isUpdated = false; }
    void OnUpdated() { _isUpdated = true; }

    const std::vector<ISaveValue*>& SaveValues() const { return _saveValues; }

protected:
    SaveDataBase() = default;

    // Appends the record's values (creating its rows first, for a record with rows) in a fixed order.
    virtual void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) = 0;

private:
    std::vector<ISaveValue*> _saveValues;
    bool _isUpdated = false;
    engine::CompositeDisposable _disposables;
};

} // namespace Korvane::Scripts::SaveData::SaveData
