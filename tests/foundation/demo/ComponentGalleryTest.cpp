/*
 * Loads the component gallery scene in a test runtime, drives it with injected pointer events and
 * checks the tab state and the touch event count. SetUp leaves the gallery pointer that the
 * helpers and the test share, so the scene has to be found before any of them runs. ScreenOf turns
 * a component's position into screen coordinates, Pointer injects one event there and steps, and
 * Drag chains such events across the touch area.
 */
#include <gtest/gtest.h>

#include "data/master/types/InteriorCategory.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/SpriteManager.h"
#include "foundation/demo/ComponentGalleryScene.h"
#include "foundation/ui/InteriorTab.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Scripts::Demo::ComponentGallery;
using Korvane::Scripts::Demo::ComponentGalleryScene;
using Korvane::Scripts::MasterData::Types::InteriorCategory;
using Korvane::Scripts::Utility::SpriteManager;

class ComponentGalleryTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ComponentGalleryScene::Register();
        engine().scenes().LoadSceneAsync(ComponentGalleryScene::Name);
        // The load is asynchronous, so this steps up to 60 times until the object exists; the
        // assignment in the condition keeps the pointer it found.
        ASSERT_TRUE(rt->StepUntil([&] { return (gallery = engine().scenes().FindFirstObjectByType<ComponentGallery>()); }, 60));
        Step(5);
    }
    engine::Vector2 ScreenOf(const engine::Component* c) {
        // Brings the layout up to date first, as the position read below could otherwise be stale.
        engine::Canvas::ForceUpdateCanvases();
        return engine::Canvas::FindFor(c->gameObject())->rootCanvas()->WorldToScreenPoint(c->transform()->position());
    }
    void Pointer(engine::Vector2 at, bool pressed) {
        engine::EventSystem::Current().InjectPointer(at, pressed);
        Step();
    }
    // Across the area from its left to its right edge, pressed or not.
    void Drag(bool pressed) {
        const engine::Vector2 c = ScreenOf(gallery->touchArea());
        Pointer(c + engine::Vector2{-400, 0}, pressed);
        // Offsets -120 to 120 in steps of 40, between the edge points at -400 and 400.
        for (int i = -3; i <= 3; ++i) Pointer(c + engine::Vector2{40.f * i, 0}, pressed);
        Pointer(c + engine::Vector2{400, 0}, pressed);
        Pointer(c + engine::Vector2{400, 0}, false);
    }

    ComponentGallery* gallery = nullptr;
};

// The scripted run: the floor tab pressed by pointer, then a drag across the touch area without
// and with the press.
TEST_F(ComponentGalleryTest, FloorTabByPointerAndDragsOverTheTouchArea) {
    ASSERT_EQ(gallery->tabs().size(), 4u);
    const auto selected = SpriteManager::GetAtlasSprite("ui_tab_2");
    EXPECT_EQ(gallery->tabs()[0]->button()->image()->sprite(), selected);

    auto* floor = gallery->tabs()[1].get();
    ASSERT_EQ(floor->category(), InteriorCategory::Floor);
    Pointer(ScreenOf(floor), true);
    // Checked before the release, so the press alone must switch the tab and disable its button.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gallery->tabs()[i]->button()->image()->sprite() == selected, i == 1);
        EXPECT_EQ(gallery->tabs()[i]->button()->IsEnabled(), i != 1);
    }
    Pointer(ScreenOf(floor), false);

    Drag(false);
    EXPECT_EQ(gallery->touchEvents(), 0);
    Drag(true);
    // Entered, moved along and left while pressed.
    EXPECT_GE(gallery->touchEvents(), 3);
    EXPECT_TRUE(rt->errors().empty());
}

} // namespace
