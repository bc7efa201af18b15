#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"
#include "engine/rx/Observable.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The interiors on show, and per interior row whether it is bought and carries a new mark. A
// choice is the interior's number within its category (InteriorData::No), so it may name a
// number the interior table does not have; the displays decide what that shows. An interior id
// without a row throws engine::KeyNotFoundException.
class StoreInteriors : public SaveDataBase {
public:
    std::string FileName() const override { return "interiors.dat"; }

    void SetBoughtFlag(int id, bool bought) { _boughtFlags.Get(id).Set(bought); }
    bool GetBoughtFlag(int id) const { return _boughtFlags.Get(id).Value(); }
    void SetNew(int id, bool isNew) { _newFlags.Get(id).Set(isNew); }
    bool IsNew(int id) const { return _newFlags.Get(id).Value(); }

    void SetWallpaper(int no) { _wallpaper.Set(no); }
    int GetWallpaper() const { return _wallpaper.Value(); }
    engine::Observable<int32_t> WallPaperObservable() const { return _wallpaper.ValueAsObservable(); }
    void SetFloor(int no) { _floor.Set(no); }
    int GetFloor() const { return _floor.Value(); }
    engine::Observable<int32_t> FloorObservable() const { return _floor.ValueAsObservable(); }
    void SetMat(int no) { _mat.Set(no); }
    int GetMat() const { return _mat.Value(); }
    engine::Observable<int32_t> MatObservable() const { return _mat.ValueAsObservable(); }
    void SetFurniture(int no) { _furniture.Set(no); }
    int GetFurniture() const { return _furniture.Value(); }
    engine::Observable<int32_t> FurnitureObservable() const { return _furniture.ValueAsObservable(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _wallpaper{"wlp", 1, 0, 0};
    SaveValue::SaveValueInteger _floor{"flr", 1, 0, 0};
    SaveValue::SaveValueInteger _mat{"mat", 1, 0, 0};
    SaveValue::SaveValueInteger _furniture{"fnt", 1, 0, 0};
    SaveDataRows<SaveValue::SaveValueBoolean> _boughtFlags;
    SaveDataRows<SaveValue::SaveValueBoolean> _newFlags;
};

} // namespace Korvane::Scripts::SaveData::SaveData
