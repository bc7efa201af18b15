#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "collecting/CollectingSceneManager.h"
#include "collecting/map/DungeonButton.h"
#include "collecting/messages/QuestStartMessage.h"
#include "collecting/party/PartyMemberListCell.h"
#include "collecting/party/PartyMemberSelectWindow.h"
#include "collecting/result/CollectingResultWindow.h"
#include "data/rules/Random.h"
#include "data/save/Save.h"
#include "engine/render/Camera.h"
#include "foundation/MessageSystem.h"
#include "foundation/shell/ShellFixture.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/MessageWindow.h"
#include "story/EventScreen.h"
#include "story/TutorialPlayer.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/TalkWindow.h"

namespace collecting_screens_test {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Collecting::CollectingSceneManager;
using Korvane::Scripts::Scenes::Collecting::DungeonButton;
using Korvane::Scripts::Scenes::Collecting::PartyMemberListCell;
using Korvane::Scripts::Scenes::Common::TutorialPlayer;
using Korvane::Scripts::Scenes::Main::SceneTabBar;
using Korvane::Scripts::Scenes::Store::PartyMemberSelectWindow;
using Korvane::Scripts::Scenes::_02_Collecting::Result::CollectingResultWindow;
using Kind = TutorialPlayer::TutorialKind;

// The whole app on a continued game (rank 2, 500 money, dungeon 2 cleared, the opening and the
// quest's first tutorials played), driven by pointer events only, at a fixed 1/60 s.
class SceneFixture : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        for (int k = 1; k <= 19; ++k) TutorialPlayer::SetPlayed(static_cast<Kind>(k));
        Save::Player().SetName("Mia");
        Save::Log().SetGameplayCount(1);
        Save::Store().SetRank(Korvane::Scripts::Scenes::Common::StoreRank(2));
        Save::Store().AddMoney(Korvane::Scripts::Scenes::Common::Money(400));  // 100 to start with
        // One dungeon cleared: parties of two.
        Save::DungeonStages().SetCleared(2, true);
        Korvane::Scripts::Scenes::Common::Random::ResetCategoryState(
            Korvane::Scripts::Scenes::Common::Random::Category::Common, 7);
        Korvane::Scripts::Scenes::Main::MessageSystem::Receive<Korvane::Scripts::Scenes::Collecting::Messages::QuestStartMessage>()
            .Subscribe([this](const auto&) { ++questStarts; })
            .AddTo(counter = engine::GameObject::Create("Counter"));
        engine::GameObject::DontDestroyOnLoad(counter);
    }

    // From the store, by the quest tab.
    void EnterCollecting() {
        Start("StoreScene");
        ASSERT_TRUE(StepUntilShown("StoreScene"));
        Click(SceneTabBar::Instance()->collectingButton());
        const bool shown = StepUntilShown("CollectingScene");
        ASSERT_TRUE(shown) << CurrentScene() << " " << (rt->errors().empty() ? "" : rt->errors().front());
        Step(30);
    }

    CollectingSceneManager* manager() { return Find<CollectingSceneManager>(); }
    DungeonButton* Dungeon(int id) {
        for (auto* b : manager()->uiPanels()->GetComponentsInChildren<DungeonButton>(true))
            if (b->dungeonId() == id) return b;
        return nullptr;
    }
    PartyMemberSelectWindow* PartyWindow() { return Find<PartyMemberSelectWindow>(); }
    PartyMemberListCell* Cell(int soldierId) {
        for (auto* c : engine().scenes().FindObjectsByType<PartyMemberListCell>())
            if (c->data().Id == soldierId && c->active()) return c;
        return nullptr;
    }
    // Taps the dungeon twice and waits for its party window to stand open.
    PartyMemberSelectWindow* OpenParty(int dungeonId) {
        Click(Dungeon(dungeonId)->button());
        Step(15);
        Click(Dungeon(dungeonId)->button());
        PartyMemberSelectWindow* window = nullptr;
        rt->StepUntil([&] {
            window = PartyWindow();
            return window && window->windowController()->IsOpened();
        }, 60);
        Step(5);
        return window;
    }
    // A tap, then a pause: a button drops a click within 0.05 s of the last one of any button.
    void Click(const engine::Component* c) {
        Tap(c);
        Step(4);
    }

    bool BarShown() {
        auto* bar = SceneTabBar::Instance();
        return bar && bar->background() &&
               bar->background()->transform()->localPosition().y == bar->defaultPosition().y;
    }
    bool BarHidden() {
        auto* bar = SceneTabBar::Instance();
        return bar && bar->background() &&
               bar->background()->transform()->localPosition().y == bar->hiddenPosition().y;
    }

    engine::Vector2 WorldScreen(engine::Vector3 world) {
        const auto p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Plays the battle as a player would: sweeps across the ground where the items fall and holds
    // the guard now and then, until the result window waits. Answers any message on the way.
    CollectingResultWindow* Fight(int maxFrames = 60 * 300) {
        auto& es = engine::EventSystem::Current();
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (auto* result = Find<CollectingResultWindow>(); result && result->IsWaitingForChoice()) return result;
            AnswerDialogs();
            if (frame % 240 == 100 && manager()->guardButton()->gameObject()->activeInHierarchy()) {
                Press(manager()->guardButton());
                Step(20);
                Release(manager()->guardButton());
                frame += 20;
            } else if (frame % 60 == 0) {
                for (float x = -320; x <= 320; x += 40) {
                    es.InjectPointer(WorldScreen({x, -250, 0}), true);
                    Step();
                }
                es.InjectPointer(WorldScreen({320, -250, 0}), false);
                frame += 17;
            }
            Step();
        }
        return nullptr;
    }
    // Taps OK on a dialog and through a talk event, if one waits.
    bool AnswerDialogs() {
        if (auto* dialog = Find<Korvane::Scripts::UI::MessageWindow>();
            dialog && dialog->windowController() && dialog->windowController()->IsOpened()) {
            ++dialogs;
            Click(dialog->okButton());
            Step(10);
            return true;
        }
        auto* screen = Korvane::Scripts::Scenes::Common::Event::EventScreen::Instance();
        auto* player = screen ? screen->talkEventPlayer() : nullptr;
        if (player && player->TalkWindow() && player->TalkWindow()->IsOpened() && player->TalkWindow()->IsWaitToClick()) {
            Tap(player->TalkWindow()->clickArea());
            return true;
        }
        return false;
    }
    // Back on the map once the quest sequence has ended.
    bool StepUntilMap(int maxFrames = 600) {
        return rt->StepUntil([&] {
            AnswerDialogs();
            return !manager()->IsQuestRunning() && !Find<CollectingResultWindow>();
        }, maxFrames);
    }

    engine::GameObject* counter = nullptr;
    int questStarts = 0;
    int dialogs = 0;
};

} // namespace collecting_screens_test
