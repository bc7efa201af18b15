#pragma once

#include <string>

#include "data/master/MasterDataRow.h"

namespace Korvane::Scripts::MasterData {

// What every master table offers the import: its sheet, its asset, and the row-by-row build.
class IMasterData {
public:
    virtual ~IMasterData() = default;

    virtual std::string GetExcelSheetName() const = 0;
    virtual std::string GetAssetFilePath() const = 0;
    virtual void Clear() = 0;
    virtual void AddData(const MasterDataRow& row) = 0;
    virtual void CreateMap() = 0;
    virtual void Finish() = 0;
};

} // namespace Korvane::Scripts::MasterData
