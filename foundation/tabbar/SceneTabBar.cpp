/*
 * Moves the tab bar in and out of sight, switches scenes from its tabs and decides which tabs a
 * player may see. The bar registers itself when it wakes, and the static calls reach it through
 * that entry. Waking also reads the resting place, binds the buttons and applies the tutorial
 * rules, so the parts have to be set before then.
 */
#include "foundation/tabbar/SceneTabBar.h"

#include "data/rules/SaveUtility.h"
#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Main {

namespace {

using Common::TutorialPlayer;
using Kind = TutorialPlayer::TutorialKind;

// Kept as an engine service, so the current bar belongs to the running engine and not to the whole
// process.
struct TabBarState : engine::EngineService {
    engine::Ref<SceneTabBar> instance;
};

TabBarState& State() { return engine::Engine::Current().Service<TabBarState>(); }

void ShowIf(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

} // namespace

SceneTabBar* SceneTabBar::Instance() { return State().instance.get(); }

void SceneTabBar::SetParts(engine::RectTransform* background, UI::CustomButton* store, UI::CustomButton* making,
                           UI::CustomButton* collecting, UI::CustomButton* menu, engine::GameObject* collectingNewMark,
                           engine::GameObject* makingNewMark) {
    _background = background;
    _storeButton = store;
    _makingButton = making;
    _collectingButton = collecting;
    _menuButton = menu;
    _collectingNewMark = collectingNewMark;
    _makingNewMark = makingNewMark;
}

void SceneTabBar::Awake() {
    // The last bar to wake takes the place of the one before, so a new scene's bar needs no
    // handover from the old scene.
    State().instance = this;
    if (_background) {
        _defaultPosition = _background->localPosition();
        // Hidden is one bar height lower. A bar resting at y -572 with a height of 136 hides at
        // -708, where its top edge meets -640, the bottom of a 1280-high canvas.
        _hiddenPosition = {_defaultPosition.x, _defaultPosition.y - _background->rect().height, _defaultPosition.z};
    }
    BindTab(_storeButton.get(), SceneLoader::SceneName::StoreScene);
    BindTab(_makingButton.get(), SceneLoader::SceneName::TownScene);
    BindTab(_collectingButton.get(), SceneLoader::SceneName::CollectingScene);
    BindTab(_menuButton.get(), SceneLoader::SceneName::MenuScene);
    ApplyTutorialRules();
}

void SceneTabBar::BindTab(UI::CustomButton* button, SceneLoader::SceneName scene) {
    if (!button) return;
    // On the press, not the click: the switch starts as the finger lands. A press while a switch
    // runs is refused by the loader, after a save that costs nothing but the write.
    button->OnPointerDownAsObservable()
        .Subscribe([scene](engine::Unit) {
            // Saving comes first, so the progress of this scene is handed over for writing before
            // the load starts.
            SaveUtility::SaveIfNeeded(true);
            SceneLoader::Load(scene, {});
        })
        .AddTo(this);
}

void SceneTabBar::Show() {
    SceneTabBar* bar = Instance();
    if (!bar || !bar->_background || TutorialPlayer::IsNotPlayed(Kind::TapQuestTab)) return;
    // Each call starts from the hidden place, so showing a bar that is already visible makes it
    // drop and slide in again.
    bar->_background->SetLocalPosition(bar->_hiddenPosition);
    engine::DOLocalMove(bar->_background.get(), bar->_defaultPosition, SlideDuration).SetLink(bar->gameObject());
}

void SceneTabBar::Hide(bool animated) {
    SceneTabBar* bar = Instance();
    if (!bar || !bar->_background) return;
    if (animated) {
        // Starts from the resting place whatever the bar's position, so an animated hide of a
        // hidden bar brings it into view for the length of the slide.
        bar->_background->SetLocalPosition(bar->_defaultPosition);
        engine::DOLocalMove(bar->_background.get(), bar->_hiddenPosition, SlideDuration).SetLink(bar->gameObject());
    } else {
        bar->_background->SetLocalPosition(bar->_hiddenPosition);
    }
}

void SceneTabBar::TutorialControl() {
    if (SceneTabBar* bar = Instance()) bar->ApplyTutorialRules();
}

void SceneTabBar::ApplyTutorialRules() {
    // The store tab depends on no tutorial, so a new player has this one from the start.
    ShowIf(_storeButton.get(), true);
    ShowIf(_collectingButton.get(), TutorialPlayer::IsPlayed(Kind::TapQuestTab));
    ShowIf(_makingButton.get(), TutorialPlayer::IsPlayed(Kind::TapTownTab));
    ShowIf(_menuButton.get(), TutorialPlayer::IsPlayed(Kind::TutorialFinish));
    // Set on hidden tabs too: a mark shows with its tab.
    if (_collectingNewMark) _collectingNewMark->SetActive(TutorialPlayer::IsNotPlayed(Kind::TapDungeonButton));
    // The mark waits on a different tutorial from its tab. With TapTownTab played and
    // TapShopButton not, the making tab is visible and marked; playing the second removes only the
    // mark.
    if (_makingNewMark) _makingNewMark->SetActive(TutorialPlayer::IsNotPlayed(Kind::TapShopButton));
}

// Every tab is set on each call, so the tab disabled before is enabled again. A scene that has no
// tab leaves all four enabled.
void SceneTabBar::SetCurrentScene(SceneLoader::SceneName scene) {
    auto set = [scene](UI::CustomButton* button, SceneLoader::SceneName own) {
        if (button) button->SetEnabled(own != scene);
    };
    set(_storeButton.get(), SceneLoader::SceneName::StoreScene);
    set(_makingButton.get(), SceneLoader::SceneName::TownScene);
    set(_collectingButton.get(), SceneLoader::SceneName::CollectingScene);
    set(_menuButton.get(), SceneLoader::SceneName::MenuScene);
}

} // namespace Korvane::Scripts::Scenes::Main
