#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/KeyNotFoundException.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The rows of a record that keeps one row per master-table row (or per number), by id, in the
// order they were added. Rows keep their address for the life of the record.
template <class Row>
class SaveDataRows {
public:
    Row& Add(int id, std::unique_ptr<Row> row) {
        auto [it, added] = _index.emplace(id, _rows.size());
        if (!added) throw std::invalid_argument("row " + std::to_string(id) + " is already added");
        _rows.emplace_back(id, std::move(row));
        return *_rows.back().second;
    }

    // Throws engine::KeyNotFoundException for an id without a row.
    Row& Get(int id) const {
        auto it = _index.find(id);
        if (it == _index.end()) throw engine::KeyNotFoundException("no save row with id " + std::to_string(id));
        return *_rows[it->second].second;
    }
    bool Contains(int id) const { return _index.contains(id); }

    bool Empty() const { return _rows.empty(); }
    std::size_t Size() const { return _rows.size(); }
    // (id, row) pairs in the order the rows were added.
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    std::vector<std::pair<int, std::unique_ptr<Row>>> _rows;
    std::unordered_map<int, std::size_t> _index;
};

} // namespace Korvane::Scripts::SaveData::SaveData
