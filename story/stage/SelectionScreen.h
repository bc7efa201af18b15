/*
 * Declares a choice overlay that is filled by its caller and used for a single choice. Its parts
 * are set on a template, carried into each instance by the copy constructor, and everything else
 * starts empty there. Listeners learn through OnHid that the screen is closing, after the chosen
 * action has run.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Common::Event {

// The choice overlay of talk events: answer buttons pop in one after another; the chosen one
// flashes, the others shrink away, and then the choice is reported.
class SelectionScreen : public CustomMonoBehaviour {
public:
    static constexpr std::string_view PrefabPath = "Prefabs/SelectionScreen.prefab";
    enum class ButtonKind : int { Neutral = 0, Positive = 1, Negative = 2 };

    // Times in seconds. PopStagger is multiplied by the button's index, so a longer list takes
    // longer to appear.
    static constexpr float PopDuration = 0.2f;
    static constexpr float PopStagger = 0.05f;
    static constexpr float ShrinkDuration = 0.1f;
    // Has to outlast the flash of 0.3 seconds in OnSelected, or the button would shrink while
    // still flashing.
    static constexpr float ChosenDelay = 0.5f;

    SelectionScreen() = default;
    // Buttons, subscriptions and the hidden mark are left out on purpose, since they belong to one
    // shown screen.
    SelectionScreen(const SelectionScreen& other)
        : CustomMonoBehaviour(other), _layoutGroup(other._layoutGroup), _buttonPrefab(other._buttonPrefab) {}

    // Throws engine::AssetError without the template.
    static SelectionScreen* Create(engine::Transform* parent);
    void Initialize();
    void AddSelectionItem(const std::string& title, std::function<void()> onSelected) {
        AddSelectionItem(ButtonKind::Neutral, title, std::move(onSelected));
    }
    // A kind outside 0 to 2 throws std::out_of_range naming "kind".
    void AddSelectionItem(ButtonKind kind, const std::string& title, std::function<void()> onSelected);
    void Show();
    void Hide();
    engine::Observable<engine::Unit> OnHid() const { return _onHid.AsObservable(); }
    // Entries can be null once their button is destroyed, so test each before use.
    const std::vector<engine::Ref<UI::CustomButton>>& Buttons() const { return _buttons; }

    void SetParts(engine::Transform* layoutGroup, UI::CustomButton* buttonPrefab) {
        _layoutGroup = layoutGroup;
        _buttonPrefab = buttonPrefab;
    }

private:
    void OnSelected(UI::CustomButton* selectedButton, const std::function<void()>& action);

    engine::Ref<engine::Transform> _layoutGroup;
    // Copied for each answer and kept inactive itself.
    engine::Ref<UI::CustomButton> _buttonPrefab;
    std::vector<engine::Ref<UI::CustomButton>> _buttons;
    std::vector<engine::Disposable> _disposables;
    engine::Subject<engine::Unit> _onHid;
    bool _hid = false;
};

} // namespace Korvane::Scripts::Scenes::Common::Event
