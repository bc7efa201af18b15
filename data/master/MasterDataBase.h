#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/master/IMasterData.h"
#include "data/master/MasterDataError.h"
#include "data/master/MasterDataRow.h"
#include "engine/assets/CsvTable.h"
#include "engine/core/KeyNotFoundException.h"

namespace Korvane::Scripts::MasterData {

// The base of every master table: the rows in sheet order and a map from id to row. Rows are
// read-only and keep their address for the life of the table.
template <class T>
class MasterDataBase : public IMasterData {
public:
    MasterDataBase() = default;
    MasterDataBase(const MasterDataBase&) = delete;
    MasterDataBase& operator=(const MasterDataBase&) = delete;

    void Clear() override {
        _dataList.clear();
        _dataMap.clear();
        _lines.clear();
    }
    void Finish() override {}

    // Throws engine::KeyNotFoundException for an id the table does not hold.
    virtual const T& GetData(int id) const {
        auto it = _dataMap.find(id);
        if (it == _dataMap.end()) {
            throw engine::KeyNotFoundException(GetAssetFilePath() + " holds no row with id " + std::to_string(id));
        }
        return *it->second;
    }
    // The rows in sheet order (the list itself, not a copy).
    virtual const std::vector<T>& GetAllData() const { return _dataList; }

    int GetDataCount() const { return static_cast<int>(_dataList.size()); }
    bool ContainsData(int id) const { return _dataMap.contains(id); }

    void AddData(const MasterDataRow& row) override {
        _dataList.emplace_back(row);
        _lines.push_back(row.Line());
    }

    // Throws MasterDataError for a duplicate id.
    void CreateMap() override {
        _dataMap.clear();
        _dataMap.reserve(_dataList.size());
        for (std::size_t i = 0; i < _dataList.size(); ++i) {
            const T& row = _dataList[i];
            auto [it, added] = _dataMap.emplace(row.Id(), &row);
            if (!added) {
                const std::size_t first = static_cast<std::size_t>(it->second - _dataList.data());
                throw MasterDataError(GetAssetFilePath() + ": line " + std::to_string(LineOf(i)) + ", column \"id\": id " +
                                      std::to_string(row.Id()) + " is already used on line " +
                                      std::to_string(LineOf(first)));
            }
        }
    }

    // Builds the table from its sheet: every row imported in order, then the id map.
    void Load(const engine::CsvTable& sheet) {
        Clear();
        const std::string& address = sheet.address.empty() ? GetAssetFilePath() : sheet.address;
        const MasterDataRow::Columns columns(sheet.header);
        _dataList.reserve(sheet.rows.size());
        _lines.reserve(sheet.rows.size());
        for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
            const int line = i < sheet.lines.size() ? sheet.lines[i] : static_cast<int>(i) + 2;
            AddData(MasterDataRow(columns, sheet.rows[i], address, line));
        }
        CreateMap();
        Finish();
    }

protected:
    // Rows in sheet order; their addresses must not change once the map is built.
    std::vector<T> _dataList;
    std::unordered_map<int, const T*> _dataMap;

private:
    int LineOf(std::size_t index) const { return index < _lines.size() ? _lines[index] : static_cast<int>(index) + 2; }

    std::vector<int> _lines;
};

} // namespace Korvane::Scripts::MasterData
