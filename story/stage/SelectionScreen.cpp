/*
 * Builds answer buttons from a template, pops them in, and runs the action of the one that is
 * clicked. The usual order is Create, one AddSelectionItem per answer, then Show; a click leads
 * through OnSelected to the action and finally to Hide. Buttons and their click subscriptions are
 * kept in two lists, which Initialize clears and OnSelected uses to lock the screen after the
 * first choice.
 */
#include "story/stage/SelectionScreen.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Common::Event {

SelectionScreen* SelectionScreen::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<SelectionScreen>(PrefabPath);
    SelectionScreen* screen = engine::Instantiate(*prefab, parent, false);
    screen->Initialize();
    return screen;
}

void SelectionScreen::Initialize() {
    if (engine::Transform* layout = _layoutGroup.get()) {
        // Runs backwards because destroying a child at once shortens the list; going forwards
        // would skip the next one. The template may itself lie in the layout and has to survive.
        for (int i = layout->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = layout->GetChild(i)->gameObject();
            if (_buttonPrefab && child == _buttonPrefab->gameObject()) continue;
            engine::DestroyImmediate(child);
        }
    }
    if (UI::CustomButton* prefab = _buttonPrefab.get()) prefab->gameObject()->SetActive(false);
    _buttons.clear();
    for (auto& d : _disposables) d.Dispose();
    _disposables.clear();
}

void SelectionScreen::AddSelectionItem(ButtonKind kind, const std::string& title, std::function<void()> onSelected) {
    UI::CustomButton* prefab = _buttonPrefab.get();
    if (!prefab) return;
    UI::CustomButton* button = engine::Instantiate(*prefab, static_cast<engine::Transform*>(nullptr), false);
    // The template was switched off by Initialize, so a copy has to be switched on explicitly.
    button->gameObject()->SetActive(true);
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 2) {
        // The copy already exists at this point and has no parent, so it is destroyed before the
        // exception leaves.
        engine::DestroyImmediate(button->gameObject());
        throw std::out_of_range("kind");
    }
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Label>(true)) label->SetText(title);
    engine::Ref<SelectionScreen> self(this);
    engine::Ref<UI::CustomButton> ref(button);
    // First lets one click through per button. The checked references turn a click into nothing
    // once the screen or the button is gone.
    engine::Disposable subscription = button->OnClickAsObservable()
                                          .First()
                                          .Subscribe([self, ref, action = std::move(onSelected)](const engine::Unit&) {
                                              if (self && ref) self->OnSelected(ref.get(), action);
                                          })
                                          .AddTo(this);
    // Buttons go into the layout in the order they are added; without a layout they hang directly
    // under the screen.
    button->gameObject()->SetParent(_layoutGroup ? _layoutGroup->gameObject() : gameObject(), false);
    _buttons.emplace_back(button);
    _disposables.push_back(std::move(subscription));
}

void SelectionScreen::Show() {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        UI::CustomButton* button = _buttons[i].get();
        if (!button) continue;
        engine::Transform* t = button->transform();
        // Starts invisible, so a button does not show at full size during its delay.
        t->SetLocalScale({0, 0, 0});
        engine::DOScale(t, 1.f, PopDuration)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(i) * PopStagger)
            .SetTarget(t)
            .SetLink(gameObject());
    }
}

void SelectionScreen::OnSelected(UI::CustomButton* selectedButton, const std::function<void()>& action) {
    // The flash: the flash picture brightens and fades.
    for (auto* image : selectedButton->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject()->name() != "Flash") continue;
        engine::Sequence flash = engine::Tweens::Sequence();
        // Takes 0.3 seconds in all and so ends before the chosen button starts to shrink at
        // ChosenDelay.
        flash.Append(engine::DOFade(image, 0.5f, 0.15f)).Append(engine::DOFade(image, 0, 0.15f)).SetLink(gameObject());
    }
    // Drops the subscriptions of all buttons, so no second answer can be picked while the
    // animations run.
    for (auto& d : _disposables) d.Dispose();
    _disposables.clear();
    engine::Ref<SelectionScreen> self(this);
    for (auto& ref : _buttons) {
        UI::CustomButton* button = ref.get();
        if (!button) continue;
        button->SetEnabled(false);
        engine::Transform* t = button->transform();
        // A quick click can arrive while buttons are still popping in; that tween would fight the
        // shrinking one over the same scale.
        engine::Tweens::Kill(t);
        auto shrink = engine::DOScale(t, 0.f, ShrinkDuration).SetTarget(t).SetLink(gameObject());
        if (button != selectedButton) continue;
        // Only the chosen button waits and reports: after 0.5 plus 0.1 seconds its action runs,
        // then the screen hides. The others shrink immediately and have no callback.
        shrink.SetDelay(ChosenDelay).OnComplete([self, action] {
            if (!self) return;
            if (action) action();
            self->Hide();
        });
    }
}

void SelectionScreen::Hide() {
    // Only the first call counts, so OnHid fires once at most. It fires before the object is
    // handed over for destruction.
    if (_hid) return;
    _hid = true;
    _onHid.OnNext({});
    engine::Destroy(gameObject());
}

} // namespace Korvane::Scripts::Scenes::Common::Event
