/*
 * Drives the scroller controller over a working list and checks which rows are shown, how the
 * scroll position survives a reload, and that a destroyed controller is left alone. SetUp builds a
 * masked view three cells high. InitializeGrid hands over callbacks for the number of cells, their
 * height and their filling, and these read the fixture's entries at the time they are called. A
 * test therefore changes the entries first, then steps or reloads, and reads the rows back through
 * Shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/master/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "harness/EngineFixture.h"
#include "store/windows/ScrollerController.h"

namespace {

using Korvane::Scripts::MasterData::ItemData;
using Korvane::Scripts::Scenes::Store::ScrollerController;

// A cell of four item buttons, as the grid lists show them.
class GridCell : public engine::ListCellView {
public:
    std::vector<int> shown;  // item ids; 0 for a button set up with the empty row
};

// With one entry per cell, n entries make a content n * 100 high, which is what the scroll
// positions in the tests are reckoned from.
constexpr float CellHeight = 100;
constexpr int ButtonsPerCell = 4;

// A list as the game's lists use the controller: the entries are the list's own; the size is the
// template's height whatever the index.
class ScrollerControllerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
        auto* view = engine::GameObject::Create("List", canvas->transform())->AddComponent<engine::RectTransform>();
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({0, 0});
        view->SetPivot({0, 0});
        // Both anchors lie in one point, so the size delta is the size of the view itself.
        view->SetSizeDelta({400, 300});  // three cells in view
        view->gameObject()->AddComponent<engine::Image>();
        view->gameObject()->AddComponent<engine::Mask>();
        auto* content = engine::GameObject::Create("Content", view)->AddComponent<engine::RectTransform>();
        // Anchored and pivoted at the top edge, the content takes the view's width and grows
        // downwards.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        view->gameObject()->AddComponent<engine::ScrollRect>()->SetContent(content);
        scroller = view->gameObject()->AddComponent<engine::ListScroller>();
        // Left unset: the controller takes the scroller on its object.
        controller = view->gameObject()->AddComponent<ScrollerController>();

        // The fixture owns the template. Initialize gets a bare pointer to its cell, so the
        // template has to stay alive while the list is in use.
        cellTemplate = engine::GameObject::CreateDetached("Cell");
        auto* rt = cellTemplate->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0, 0.5f});
        rt->SetAnchorMax({1, 0.5f});
        rt->SetSizeDelta({0, CellHeight});
        cellTemplate->AddComponent<GridCell>();
    }

    void InitializeGrid(int buttonsPerCell) {
        // Kept in the fixture because the callbacks run after this method has returned.
        per = buttonsPerCell;
        const float height = cellTemplate->GetComponent<engine::RectTransform>()->sizeDelta().y;
        // Rounds up so that a partly filled row still gets a cell: 5 entries at 4 per cell give (5
        // + 3) / 4 = 2, and no entries give 3 / 4 = 0.
        controller->Initialize([this] { return (static_cast<int>(entries.size()) + per - 1) / per; },
                               [height](int) { return height; },
                               [this](engine::ListCellView* view, int index) {
                                   auto* cell = static_cast<GridCell*>(view);
                                   // A cell may be filled more than once, and without clearing it
                                   // would keep the ids of its earlier row.
                                   cell->shown.clear();
                                   for (int k = 0; k < per; ++k) {
                                       // With 5 entries at 4 per cell, the cell at index 1 covers
                                       // places 4 to 7. Only place 4 exists, so the other three
                                       // get the empty item's id.
                                       const size_t at = static_cast<size_t>(index * per + k);
                                       cell->shown.push_back(at < entries.size() ? entries[at] : ItemData::Empty().Id());
                                   }
                                   // Counts the fillings, so that the last test can tell whether
                                   // the callback was run again.
                                   ++setups;
                               },
                               cellTemplate->GetComponent<GridCell>());
    }
    // The rows on show, each as its buttons' ids, top first.
    std::vector<std::vector<int>> Shown() const {
        std::vector<std::vector<int>> out;
        for (auto* c : scroller->activeCellViews()) out.push_back(static_cast<GridCell*>(c)->shown);
        return out;
    }
    void Fill(int n) {
        entries.clear();
        for (int i = 1; i <= n; ++i) entries.push_back(i);
    }

    engine::ListScroller* scroller = nullptr;
    ScrollerController* controller = nullptr;
    std::unique_ptr<engine::GameObject> cellTemplate;
    std::vector<int> entries;
    int per = 1;
    int setups = 0;
};

TEST_F(ScrollerControllerTest, OnePerCellAndFourPerCellLists) {
    struct Case {
        int per, entries;
        std::vector<std::vector<int>> shown;
    };
    // No case needs more than two cells, so all rows fit in the view and can be compared as a
    // whole.
    const Case cases[] = {
        {1, 0, {}},
        {4, 0, {}},
        {1, 2, {{1}, {2}}},
        {4, 5, {{1, 2, 3, 4}, {5, 0, 0, 0}}},
        {4, 8, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.per) + " per cell, " + std::to_string(c.entries) + " entries");
        Fill(c.entries);
        InitializeGrid(c.per);
        Step();  // the scroller loads on its first update with the controller
        EXPECT_EQ(scroller->numberOfCells(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(controller->scroller(), scroller);
    }
}

TEST_F(ScrollerControllerTest, ReloadKeepsTheScrollPositionAsTheListGrowsAndShrinks) {
    Fill(20);
    InitializeGrid(1);
    Step();
    scroller->SetScrollPosition(850);  // row 8 and a half at the top
    controller->Reload();
    EXPECT_FLOAT_EQ(scroller->scrollPosition(), 850);
    // Position 850 lies within the row at index 8, which holds entry 9.
    EXPECT_EQ(Shown().front(), std::vector<int>{9});

    Fill(40);
    controller->Reload();
    EXPECT_FLOAT_EQ(scroller->scrollPosition(), 850);
    EXPECT_EQ(scroller->numberOfCells(), 40);
    // Every visible cell shows its own new row, none stale.
    for (auto* c : scroller->activeCellViews())
        EXPECT_EQ(static_cast<GridCell*>(c)->shown, std::vector<int>{entries[static_cast<size_t>(c->dataIndex())]});

    Fill(10);  // 1000 high, 300 in view: the bottom is at 700
    controller->Reload();
    EXPECT_FLOAT_EQ(scroller->scrollPosition(), 700);
    EXPECT_EQ(Shown().back(), std::vector<int>{10});

    Fill(0);
    controller->Reload();
    EXPECT_TRUE(Shown().empty());
    // Without cells there is no distance to scroll, and the position has to read 0 and not the
    // result of a division by zero.
    EXPECT_FLOAT_EQ(controller->GetNormalizedScrollPosition(), 0);

    Fill(30);
    controller->Reload();
    controller->SetNormalizedScrollPosition(0.5f);
    // A content 3000 high with 300 in view can travel 2700, so the middle is at 1350.
    EXPECT_FLOAT_EQ(scroller->scrollPosition(), (3000 - 300) * 0.5f);
    EXPECT_FLOAT_EQ(controller->GetNormalizedScrollPosition(), 0.5f);
    // Here 0 is the top, the reverse of the scroll rect's normalized position, where 1 is the top.
    controller->SetNormalizedScrollPosition(0);
    EXPECT_EQ(Shown().front(), std::vector<int>{1});
}

TEST_F(ScrollerControllerTest, AControllerDestroyedFirstIsNeverAskedAgain) {
    Fill(5);
    InitializeGrid(1);
    Step();
    const int before = setups;
    engine::DestroyImmediate(controller);
    // Both the explicit reload and the later steps would raise the count if the scroller still
    // called into the destroyed controller.
    scroller->ReloadData(0);
    Step(3);
    EXPECT_EQ(setups, before);
}

} // namespace
