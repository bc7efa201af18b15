/*
 * Checks how groups on ancestors combine into the alpha, interactable and raycast values an inner
 * object gets. One test nests three rects, puts groups on the outer two and changes them in turn,
 * so each check builds on the state left before it. At the end the canvas pass must report the
 * same values.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Selectable.h"
#include "UiTestSupport.h"

namespace engine::testing {
namespace {

class CanvasGroupTest : public EngineFixture {};

TEST_F(CanvasGroupTest, ValuesCombineDownTheTreeUntilAGroupIgnoresItsParents) {
  Canvas* canvas = MakeOverlayCanvas();
  auto* outer = MakeRect(canvas->transform(), "Outer", {0, 0}, {100, 100});
  auto* middle = MakeRect(outer, "Middle", {0, 0}, {100, 100});
  auto* inner = MakeRect(middle, "Inner", {0, 0}, {100, 100});
  Image* img = inner->gameObject()->AddComponent<Image>();
  auto* sel = inner->gameObject()->AddComponent<Selectable>();

  auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* g2 = middle->gameObject()->AddComponent<CanvasGroup>();
  g1->SetAlpha(0.5f);
  g2->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(inner->gameObject()), 0.25f);

  g1->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::InheritedInteractable(inner->gameObject()));
  EXPECT_FALSE(sel->IsInteractable());
  g1->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::InheritedBlocksRaycasts(inner->gameObject()));

  // The middle group cuts the outer one off.
  g2->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(inner->gameObject()), 0.5f);
  EXPECT_TRUE(sel->IsInteractable());
  EXPECT_TRUE(CanvasGroup::InheritedBlocksRaycasts(inner->gameObject()));

  // A disabled group counts for nothing.
  g2->SetEnabled(false);
  // The 0.5 now comes from the outer group, since the disabled group's cut-off went with it; the
  // false on the next line tells the two cases apart.
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(inner->gameObject()), 0.5f);
  EXPECT_FALSE(sel->IsInteractable());
  sel->SetInteractable(false);
  g1->SetInteractable(true);
  // The group allows input again, but the control's own flag is off, and both must be on.
  EXPECT_FALSE(sel->IsInteractable());

  // The canvas pass hands the same values to drawing and rays.
  g1->SetAlpha(0.8f);
  g1->SetBlocksRaycasts(true);
  Canvas::ForceUpdateCanvases();
  const auto& els = CanvasSystem::Current().elements();
  ASSERT_EQ(els.size(), 1u);
  EXPECT_EQ(els[0].graphic, img);
  EXPECT_FLOAT_EQ(els[0].alpha, 0.8f);
  EXPECT_TRUE(els[0].raycastable);
}

}  // namespace
}  // namespace engine::testing
