#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/demo/KitGallery.h"
#include "foundation/demo/KitGalleryScene.h"
#include "foundation/ui/MessageWindow.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Demo::KitGallery;
using Korvane::Scripts::Demo::KitGalleryScene;
using Korvane::Scripts::UI::MessageWindow;

class KitGalleryTest : public engine::testing::EngineFixture {};

// The scripted run: the gallery opens its dialog, a tap lands on the action button where the
// screen shows it, the answer is Action, and the dialog is gone once its close has run.
TEST_F(KitGalleryTest, TappingTheActionButtonAnswersActionAndTheDialogGoes) {
    KitGalleryScene::Register();
    engine().scenes().LoadSceneAsync(KitGalleryScene::Name);
    KitGallery* gallery = nullptr;
    ASSERT_TRUE(rt->StepUntil([&] {
        gallery = engine().scenes().FindFirstObjectByType<KitGallery>();
        return gallery && gallery->dialog() && gallery->dialog()->windowController()->IsOpened();
    }, 60));
    engine::Ref<MessageWindow> dialog = gallery->dialog();

    engine::Canvas::ForceUpdateCanvases();
    const engine::Transform* action = dialog->actionButton()->transform();
    const engine::Vector2 at = dialog->GetComponent<engine::Canvas>()->WorldToScreenPoint(action->position());
    engine::EventSystem::Current().InjectPointer(at, true);
    Step();
    engine::EventSystem::Current().InjectPointer(at, false);
    Step();
    ASSERT_TRUE(gallery->lastResult());
    EXPECT_EQ(*gallery->lastResult(), MessageWindow::Result::Action);
    EXPECT_TRUE(rt->StepUntil([&] { return !dialog; }, 5));
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
