/*
 * Runs the store scene for tests: it enters the store as a new or a continued game, finds tables,
 * cells and dialogs, and taps them at their screen points. SetUp subscribes to talk events and
 * sales before any scene starts, so the lists hold everything sent from then on. The helpers move
 * frames themselves, so time passes within most calls. Lookups give null when the object is not
 * there, which the tests use both as a check and as a condition to wait for.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/render/Camera.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/shell/ShellFixture.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/MessageWindow.h"
#include "store/FeverButton.h"
#include "store/ItemTableManager.h"
#include "store/RankUpButton.h"
#include "store/RankUpEffect.h"
#include "store/SalesMessage.h"
#include "store/OnPauseMessage.h"
#include "store/StoreSaveUtility.h"
#include "store/StoreSceneManager.h"
#include "store/tables/TableItemInformationWindow.h"
#include "store/windows/SellingItemListCellButton.h"
#include "store/windows/SellingItemSelectWindow.h"
#include "store/windows/SellingItemSortButton.h"
#include "store/windows/TableUpgradeWindow.h"
#include "engine/ui/RichText.h"
#include "story/EventDriver.h"
#include "story/EventStartMessage.h"
#include "story/TutorialPlayer.h"
#include "data/master/MD.h"
#include "store/StoreTableDisplayMax.h"
#include "store/windows/SellingItemDecideMessage.h"

namespace store_scene_testing {


using namespace Korvane::Scripts::Scenes::Store;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Common::Event::EventScreen;

using Korvane::Scripts::Scenes::Main::MessageSystem;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Korvane::Scripts::UI::MessageWindow;
using Kind = TutorialPlayer::TutorialKind;
using Korvane::Scripts::MasterData::MD;

// The store as the app runs it, played by pointer events at the targets' screen points on the
// fake clock; the talk events it starts and every sale are written down.
class StoreSceneFixture : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The default sort outlives a scene, so a choice made in one test would otherwise carry
        // over to the next.
        SellingItemSortButton::ResetDefaultSort();
        sink = engine::GameObject::Create("Sink");
        // The subscriptions are tied to this object. It has to survive scene changes, or recording
        // would stop at the first load.
        engine::GameObject::DontDestroyOnLoad(sink);
        MessageSystem::Receive<EventStartMessage>()
            .Subscribe([this](const EventStartMessage& m) { events.push_back(m.EventId); })
            .AddTo(sink);
        MessageSystem::Receive<SalesMessage>()
            .Subscribe([this](const SalesMessage& m) { sales.push_back(m); })
            .AddTo(sink);
    }

    // The store of a new game, entered from another scene as the player-select scene does.
    void EnterFirstGame() {
        // The store is loaded from a running scene because the first-game parameter travels with
        // the load. A failed ASSERT here ends only this helper, not the test that called it.
        Start("MenuScene");
        ASSERT_TRUE(StepUntilShown("MenuScene"));
        Korvane::Scripts::Scenes::Main::SaveUtility::OnStartGame();
        StoreSceneManager::InitializeParameter first;
        first.IsFirstGame = true;
        ASSERT_TRUE(shell_test::SceneLoader::Load(shell_test::SceneLoader::SceneName::StoreScene, first, 0));
        ASSERT_TRUE(StepUntilShown("StoreScene"));
    }

    // A continued game's store, shown, with every prompt behind it and the visitors held back.
    void OpenStore() {
        // The prompts are settled before the scene starts. The pause is sent after it is shown,
        // when there are listeners to receive it.
        TutorialPlayer::DisableTutorials();
        Save::Log().SetNotificationRequested(true);
        Start("StoreScene");
        ASSERT_TRUE(StepUntilShown("StoreScene"));
        Step(10);
        MessageSystem::Publish(OnPauseMessage{});
        Step(5);
    }

    // Plays talk events like a player until `done`.
    template <class Pred>
    bool PlayUntil(Pred done, int maxFrames = 60 * 120) {
        // The limit counts passes, 7200 by default, and a pass that drives an event may take
        // several frames. With no event to drive, one frame is stepped so that time still moves
        // on.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!story_test::DriveEventOnce([this](const engine::Component* c) { TapAnything(c); },
                                            [this](int n) { Step(n); }))
                Step();
        }
        return done();
    }
    MessageWindow* OpenDialog() {
        // A window that exists but is still opening or already closing counts as no dialog, so
        // callers do not tap it too early.
        MessageWindow* dialog = Find<MessageWindow>();
        return dialog && dialog->windowController()->IsOpened() ? dialog : nullptr;
    }
    MessageWindow* NextDialog() {
        PlayUntil([this] { return OpenDialog() != nullptr; });
        return OpenDialog();
    }
    void Answer(const Korvane::Scripts::UI::CustomButton* button) {
        Tap(button);
        // Waits at most 60 frames for the window to go and does not report whether it did.
        rt->StepUntil([this] { return !Find<MessageWindow>(); }, 60);
    }
    // No event screen at all also counts as nothing playing.
    bool NoEventPlays() { return !EventScreen::Instance() || EventScreen::Instance()->PendingCount() == 0; }

    // A world object where the main camera shows it, or a screen element where its canvas does.
    engine::Vector2 PointOf(const engine::Component* c) {
        if (!engine::Canvas::FindFor(c->gameObject())) {
            const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(c->transform()->position());
            return {at.x, at.y};
        }
        return ScreenOf(c);
    }
    // Press and release fall in separate frames but at the same point. The point is taken once,
    // beforehand, so the target may move or disappear after the press.
    void TapAnything(const engine::Component* c) {
        const engine::Vector2 at = PointOf(c);
        engine::EventSystem::Current().InjectPointer(at, true);
        Step();
        engine::EventSystem::Current().InjectPointer(at, false);
        Step();
    }
    ItemTable* Table(int id) {
        auto* manager = Find<ItemTableManager>();
        if (!manager) return nullptr;
        // Goes by table id and not by position in the list, and passes over empty entries.
        for (const auto& t : manager->ItemTables())
            if (t && t->TableId() == id) return t.get();
        return nullptr;
    }
    SellingItemListCellButton* CellOf(int itemId) {
        // Cells that are not active in the scene are skipped, so a result is one that is on
        // display.
        for (auto* b : engine().scenes().FindObjectsByType<SellingItemListCellButton>())
            if (b->gameObject()->activeInHierarchy() && b->itemData().Id() == itemId) return b;
        return nullptr;
    }
    int Count(const std::string& eventId) const { return static_cast<int>(std::count(events.begin(), events.end(), eventId)); }

    engine::GameObject* sink = nullptr;
    std::vector<std::string> events;
    std::vector<SalesMessage> sales;
};

} // namespace store_scene_testing
