#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CustomMonoBehaviour.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The play statistics as (title, value) rows: lifetime totals, the current game's counters and
// the item bonuses, plus the games started from the first New Game+ on. Read once, on first use.
class RecordList {
public:
    int GetRecordCount();
    // Throws std::out_of_range outside the rows.
    std::pair<std::string, std::string> GetRecord(int index);

private:
    void FillIfNeeded();

    std::vector<std::pair<std::string, std::string>> _records;
};

// One statistics row.
class RecordRow : public CustomMonoBehaviour {
public:
    RecordRow() = default;
    RecordRow(const RecordRow&) = default;

    void Setup(const std::string& title, const std::string& value);
    void SetParts(engine::Label* title, engine::Label* value);
    engine::Label* titleLabel() const { return _titleLabel.get(); }
    engine::Label* valueLabel() const { return _valueLabel.get(); }

private:
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _valueLabel;
};

// The record window of the store adviser's menu. Its values are read when it is made.
class RecordWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/RecordWindow.prefab";

    RecordWindow() = default;
    RecordWindow(const RecordWindow&) = default;

    static RecordWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    void SetParts(engine::ScrollRect* scrollRect, engine::Transform* rowParent, RecordRow* rowPrefab);
    engine::ScrollRect* scrollRect() const { return _scrollRect.get(); }
    engine::Transform* rowParent() const { return _rowParent.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _rowParent;
    engine::Ref<RecordRow> _rowPrefab;
    RecordList _recordList;
};

} // namespace Korvane::Scripts::Scenes::Menu

namespace Korvane::Scripts::Menu::Records {
using Scenes::Menu::RecordWindow;
} // namespace Korvane::Scripts::Menu::Records
