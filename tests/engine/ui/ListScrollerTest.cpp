#include <gtest/gtest.h>

#include <set>

#include "engine/ui/EventSystem.h"
#include "engine/ui/IListScrollerDelegate.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class RowCell : public ListCellView {
 public:
  int shown = -1;  // the row the delegate last set it up for
  int generation = -1;  // the delegate's data generation at that time
};

// A list whose rows are given by their heights; row 0 uses the header template when there is one.
class Rows : public Component, public IListScrollerDelegate {
 public:
  std::vector<float> sizes;
  const ListCellView* rowTemplate = nullptr;
  const ListCellView* headerTemplate = nullptr;
  int generation = 0;  // bumped by the test whenever it changes the rows

  int GetNumberOfCells(ListScroller&) override { return static_cast<int>(sizes.size()); }
  float GetCellViewSize(ListScroller&, int i) override { return sizes.at(static_cast<size_t>(i)); }
  ListCellView* GetCellView(ListScroller& scroller, int i, int) override {
    const ListCellView* t = headerTemplate && i == 0 ? headerTemplate : rowTemplate;
    auto* cell = static_cast<RowCell*>(scroller.GetCellView(*t));
    cell->shown = i;
    cell->generation = generation;
    return cell;
  }
};

// A 200 x 300 masked viewport at the canvas's bottom-left, its top at y 300.
class ListScrollerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeOverlayCanvas();
    viewport = MakeRect(canvas->transform(), "List", {0, 0}, {200, 300});
    viewport->gameObject()->AddComponent<Image>();
    viewport->gameObject()->AddComponent<Mask>();
    content = GameObject::Create("Content", viewport)->AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroller = viewport->gameObject()->AddComponent<ListScroller>();
    rowTemplate = MakeTemplate("Row");
    rows = viewport->gameObject()->AddComponent<Rows>();
    rows->rowTemplate = rowTemplate.get()->GetComponent<RowCell>();
  }
  static std::unique_ptr<GameObject> MakeTemplate(const std::string& name) {
    auto t = GameObject::CreateDetached(name);
    auto* rt = t->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, 10});
    t->AddComponent<RowCell>();
    return t;
  }
  // Every cell ever made, shown or put aside.
  std::vector<RowCell*> Made() const { return content->gameObject()->GetComponentsInChildren<RowCell>(true); }
  // The rows on show must be exactly first..last, each cell set up for its own row and placed at
  // its offset below the content's top.
  void ExpectShowing(int first, int last) {
    EXPECT_EQ(scroller->startDataIndex(), first);
    EXPECT_EQ(scroller->endDataIndex(), last);
    auto shown = scroller->activeCellViews();
    ASSERT_EQ(static_cast<int>(shown.size()), first < 0 ? 0 : last - first + 1);
    float contentTop = content->GetWorldCorners()[1].y;
    for (size_t k = 0; k < shown.size(); ++k) {
      auto* cell = static_cast<RowCell*>(shown[k]);
      int row = first + static_cast<int>(k);
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(cell->dataIndex(), row);
      EXPECT_EQ(cell->shown, row);
      EXPECT_TRUE(cell->gameObject()->activeSelf());
      auto c = cell->rectTransform()->GetWorldCorners();
      EXPECT_FLOAT_EQ(c[1].y, contentTop - scroller->cellOffset(row));
      EXPECT_FLOAT_EQ(c[1].y - c[0].y, rows->sizes[static_cast<size_t>(row)]);
      EXPECT_FLOAT_EQ(c[2].x - c[1].x, 200);
    }
  }

  Canvas* canvas = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  ListScroller* scroller = nullptr;
  Rows* rows = nullptr;
  std::unique_ptr<GameObject> rowTemplate;
};

TEST_F(ListScrollerTest, LoadsOnItsFirstUpdateWithCellsOnlyForTheRowsInView) {
  rows->sizes.assign(20, 50);
  scroller->SetDelegate(rows);
  EXPECT_TRUE(Made().empty());
  Step();
  EXPECT_EQ(scroller->numberOfCells(), 20);
  EXPECT_FLOAT_EQ(content->rect().height, 1000);
  EXPECT_FLOAT_EQ(scroller->scrollSize(), 700);
  ExpectShowing(0, 5);  // row 6 starts exactly at the view's bottom
  EXPECT_EQ(Made().size(), 6u);
  EXPECT_FLOAT_EQ(content->GetWorldCorners()[1].y, 300);  // the content's top at the view's top
}

TEST_F(ListScrollerTest, ScrollingRecyclesWhatLeavesTheView) {
  rows->sizes.assign(20, 50);
  scroller->SetDelegate(rows);
  Step();
  scroller->SetScrollPosition(125);
  ExpectShowing(2, 8);
  EXPECT_EQ(Made().size(), 7u);  // rows 0 and 1 gave their cells to rows 6 and 7; row 8 needed one more

  scroller->SetScrollPosition(10000);  // clamped to the end
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 700);
  EXPECT_FLOAT_EQ(scroller->normalizedScrollPosition(), 1);
  ExpectShowing(14, 19);
  EXPECT_EQ(Made().size(), 7u);
  EXPECT_EQ(scroller->recycledCount(), 1u);

  // A finger drag moves the content through the ScrollRect; the cells follow by themselves.
  scroller->SetScrollPosition(0);
  auto& es = EventSystem::Current();
  es.InjectPointer({100, 20}, true);
  Step();
  for (int y = 40; y <= 260; y += 20) {
    es.InjectPointer({100, static_cast<float>(y)}, true);
    Step();
  }
  es.InjectPointer({100, 260}, false);
  Step(30);
  float position = scroller->scrollPosition();
  EXPECT_GT(position, 100);
  int first = static_cast<int>(position / 50);
  int last = std::min(19, static_cast<int>(std::ceil((position + 300) / 50)) - 1);
  ExpectShowing(first, last);
  EXPECT_LE(Made().size(), 7u);
}

TEST_F(ListScrollerTest, RowsOfTheirOwnHeightWithSpacingAndPadding) {
  rows->sizes = {100, 20, 20, 300, 50};
  scroller->SetSpacing(10);
  scroller->SetPaddingTop(5);
  scroller->SetPaddingBottom(7);
  scroller->SetDelegate(rows);
  scroller->ReloadData();
  EXPECT_FLOAT_EQ(content->rect().height, 5 + 490 + 40 + 7);
  EXPECT_FLOAT_EQ(scroller->cellOffset(3), 175);
  ExpectShowing(0, 3);
  scroller->JumpToDataIndex(4);  // its top cannot reach the view's top: the list stops at its end
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 242);
  ExpectShowing(3, 4);
  scroller->JumpToDataIndex(1);
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 115);
  ExpectShowing(1, 3);  // row 0 ends 10 above the view
}

TEST_F(ListScrollerTest, ReloadAsTheListControllerDoesIt) {
  // Keep the position, reload from the top, put the position back: the ends clamp it.
  auto reload = [&] {
    float at = scroller->scrollPosition();
    scroller->ReloadData(0);
    scroller->SetScrollPosition(at);
  };
  rows->sizes.assign(20, 50);
  scroller->SetDelegate(rows);
  Step();
  scroller->SetNormalizedScrollPosition(0.5f);
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 350);

  rows->sizes.assign(40, 50);  // grew
  ++rows->generation;
  reload();
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 350);
  ExpectShowing(7, 12);
  for (ListCellView* cell : scroller->activeCellViews())
    EXPECT_EQ(static_cast<RowCell*>(cell)->generation, rows->generation) << "row " << cell->dataIndex() << " is stale";

  rows->sizes.assign(8, 50);  // shrank below the position
  reload();
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 100);
  ExpectShowing(2, 7);

  rows->sizes.assign(3, 50);  // shorter than the view
  reload();
  EXPECT_FLOAT_EQ(scroller->scrollPosition(), 0);
  EXPECT_FLOAT_EQ(scroller->normalizedScrollPosition(), 0);
  ExpectShowing(0, 2);

  rows->sizes.clear();
  reload();
  ExpectShowing(-1, -1);
  for (RowCell* cell : Made()) EXPECT_FALSE(cell->gameObject()->activeSelf());
  EXPECT_TRUE(rt->errors().empty());
}

TEST_F(ListScrollerTest, CellsAreRecycledOnlyForTheirOwnTemplate) {
  auto headerTemplate = MakeTemplate("Header");
  rows->headerTemplate = headerTemplate->GetComponent<RowCell>();
  rows->sizes.assign(20, 50);
  scroller->SetDelegate(rows);
  Step();
  for (float at : {400.f, 0.f, 700.f, 0.f}) {
    scroller->SetScrollPosition(at);
    for (ListCellView* cell : scroller->activeCellViews())
      EXPECT_EQ(cell->cellIdentifier(), cell->dataIndex() == 0 ? "Header" : "Row") << "row " << cell->dataIndex();
  }
  int headers = 0;
  for (RowCell* cell : Made()) headers += cell->cellIdentifier() == "Header";
  EXPECT_EQ(headers, 1);
}

TEST_F(ListScrollerTest, ADelegateThatGoesAwayLeavesAnEmptyList) {
  rows->sizes.assign(20, 50);
  scroller->SetDelegate(rows);
  Step();
  GameObject::DestroyImmediate(rows);
  scroller->SetScrollPosition(300);  // nothing to ask for the new rows
  Step();
  scroller->ReloadData();
  EXPECT_EQ(scroller->numberOfCells(), 0);
  ExpectShowing(-1, -1);
  EXPECT_TRUE(rt->errors().empty());
}

}  // namespace
}  // namespace engine::testing
