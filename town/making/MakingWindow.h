/*
 * Declares the making window, its tuning values and the references it works on. The expected order
 * is Create, then Open once; Close may come from outside or from the window's own flows. The flows
 * that wait are static and take a Ref instead of relying on `this`, because the window can be
 * destroyed while they are suspended. _completing and _cancelling keep those flows from
 * overlapping.
 */
#pragma once

#include <string_view>

#include "data/master/RecipeData.h"
#include "data/master/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"
#include "town/making/EnergyCostCalculator.h"
#include "town/making/MakingTapScreen.h"

namespace Korvane::Scripts::Scenes::Store {

// One shop's running making job: the product, the time left and the gauge. Taps on the window
// spend energy to skip time; at zero the window delivers the products, shows them, saves and
// closes. The job can also be given up from here.
class MakingWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/MakingWindow.prefab";
    // Seconds between the steps of one tap that costs more than one energy; it is both the timer's
    // delay and its period.
    static constexpr float SkipInterval = 0.1f;
    // Chance per step, not per tap: a tap of five steps is judged five times.
    static constexpr float CriticalRate = 0.2f;
    static constexpr int CriticalMultiplier = 3;
    // Seconds between the countdown reaching zero and the delivery, leaving the full gauge in view
    // for a moment.
    static constexpr float CompletionDelay = 0.5f;

    MakingWindow() = default;
    MakingWindow(const MakingWindow&) = default;

    // Created, not open, under `parent`.
    static MakingWindow* Create(engine::Transform* parent);

    // Adds subscriptions without clearing earlier ones, so it is meant to be called once per
    // instance.
    void Open(const MasterData::ShopData& shopData);
    void Close();
    engine::Observable<engine::Unit> OnDidCloseAsObservable() const;

    // The template fills this by position, so the order of the fields is part of the contract.
    // Swapping two neighbours of the same type, such as closeButton and cancelButton, would still
    // compile and wire the wrong parts.
    struct Parts {
        engine::GameObject* makingNode;
        engine::GameObject* resultNode;
        engine::GameObject* resultLabel;
        engine::GameObject* tapToSkipLabel;
        engine::Image* itemIcon;
        engine::Label* itemNameLabel;
        engine::Label* makingItemNameLabel;
        engine::Image* toolImage;
        engine::Label* timeLabel;
        engine::Slider* timeGauge;
        UI::CustomButton* closeButton;
        UI::CustomButton* cancelButton;
        UI::CustomButton* okButton;
        engine::Graphic* tapScreen;
    };
    // Template wiring.
    void SetParts(const Parts& parts);

    // For checks: the parts a player sees.
    engine::GameObject* makingNode() const { return _makingNode.get(); }
    engine::GameObject* resultNode() const { return _resultNode.get(); }
    engine::GameObject* tapToSkipLabel() const { return _tapToSKipLabel.get(); }
    engine::Label* timeLabel() const { return _timeLabel.get(); }
    engine::Slider* timeGauge() const { return _timeGauge.get(); }
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    UI::CustomButton* cancelButton() const { return _cancelButton.get(); }
    UI::CustomButton* okButton() const { return _okButton.get(); }
    engine::Graphic* tapScreen() const { return _tapScreen.get(); }
    engine::Label* itemNameLabel() const { return _itemNameLabel.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTimeChanged(engine::TimeSpan remaining);
    void Tap(engine::Vector2 worldPoint);
    void SkipStep(engine::Vector2 worldPoint);
    void PulseTool();
    static engine::Task<> OpenSequence(engine::Ref<MakingWindow> self);
    static engine::Task<> Completion(engine::Ref<MakingWindow> self);
    static engine::Task<> CancelSequence(engine::Ref<MakingWindow> self);
    static void Vibrate(int level);

    engine::Ref<engine::GameObject> _makingNode;
    engine::Ref<engine::GameObject> _resultNode;
    engine::Ref<engine::GameObject> _resultLabel;
    engine::Ref<engine::GameObject> _tapToSKipLabel;
    engine::Ref<engine::Image> _itemIcon;
    engine::Ref<engine::Label> _itemNameLabel;
    engine::Ref<engine::Label> _makingItemNameLabel;
    engine::Ref<engine::Image> _toolImage;
    engine::Ref<engine::Label> _timeLabel;
    engine::Ref<engine::Slider> _timeGauge;
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<UI::CustomButton> _cancelButton;
    engine::Ref<UI::CustomButton> _okButton;
    engine::Ref<engine::Graphic> _tapScreen;

    engine::Ref<UI::WindowController> _windowController;
    // Zero until Open; afterwards the key for every save lookup of this window.
    int _shopId = 0;
    // Points into the master data and is not owned. It is set in Open and read again when the
    // completion message is published.
    const MasterData::RecipeData* _recipeData = nullptr;
    _03_Town::Shop::Making::EnergyCostCalculator _energyCostCalculator;
    // The tool's latest pulse, kept so the next one can end it first.
    engine::TweenHandle _animationTween;
    engine::Vector3 _toolScale{1, 1, 1};
    // Holds what Open subscribed to. Completion empties it early, and OnDestroy disposes of it for
    // good.
    engine::CompositeDisposable _disposables;
    // Never reset: once the job has finished, this instance can only show its result and close.
    bool _completing = false;
    // True while the cancel dialog is waiting for an answer.
    bool _cancelling = false;
};

} // namespace Korvane::Scripts::Scenes::Store
