#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class CanvasPassTest : public EngineFixture {};

// The renderer runs the canvas pass every frame: a screen where nothing changes must not allocate.
TEST_F(CanvasPassTest, ASteadyScreenIsLaidOutWithoutAllocating) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0, 0, -10});
  Camera* cam = camGo->AddComponent<Camera>();
  auto* worldCanvas = GameObject::Create("Store UI")->AddComponent<Canvas>();
  worldCanvas->SetWorldCamera(cam);
  Canvas* overlay = MakeOverlayCanvas("Overlay", 5);

  // A list of labels and images stacked by a layout group, under a mask and a fading group.
  auto* column = MakeRect(overlay->transform(), "Column", {0, 0}, {300, 800});
  column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildControlHeight(true);
  column->gameObject()->AddComponent<Mask>();
  column->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  for (int i = 0; i < 20; ++i) {
    auto* row = MakeRect(column, "Row", {0, 0}, {300, 40});
    if (i % 2) row->gameObject()->AddComponent<Label>()->SetText("<color=red>row</color> <size=-4>" + std::to_string(i));
    else row->gameObject()->AddComponent<Image>()->SetColor({1, 0, 0, 1});
  }
  // A nested canvas drawn under its parent's other children: the pass has to regroup.
  MakeImage(worldCanvas->transform(), "Before", {0, 0}, {50, 50});
  auto* popupRt = MakeRect(worldCanvas->transform(), "Popup", {0, 0}, {100, 100});
  auto* popup = popupRt->gameObject()->AddComponent<Canvas>();
  popup->SetOverrideSorting(true);
  popup->SetSortingOrder(-3);
  MakeImage(popupRt, "InPopup", {0, 0}, {50, 50});
  MakeImage(worldCanvas->transform(), "After", {0, 0}, {50, 50});
  Image* timer = MakeImage(worldCanvas->transform(), "Timer", {0, 0}, {50, 50});
  timer->SetType(Image::Type::Filled);
  timer->SetFillAmount(0.6f);

  CanvasSystem& pass = CanvasSystem::Current();
  std::vector<UiVertex> mesh;
  for (int i = 0; i < 2; ++i) {
    pass.Rebuild();
    timer->BuildMesh(mesh);
  }
  ASSERT_EQ(pass.batches().size(), 3u);
  std::size_t elements = pass.elements().size();
  {
    AllocationCounter counter;
    pass.Rebuild();
    timer->BuildMesh(mesh);
    EXPECT_EQ(counter.count(), 0u);
  }
  EXPECT_EQ(pass.elements().size(), elements);
  EXPECT_FALSE(mesh.empty());
  // Regrouped: the popup's batch comes first and holds its own image.
  EXPECT_EQ(pass.batches().front().canvas, popup);
  EXPECT_EQ(pass.elements()[pass.batches().front().begin].graphic->gameObject()->name(), "InPopup");
}

}  // namespace
}  // namespace engine::testing
