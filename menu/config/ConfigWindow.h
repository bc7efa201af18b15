/*
 * Declares two menu windows, one for the settings and one for the language choice, and a component
 * that turns the end of a drag into a stream. Both windows are handed their widgets through
 * SetParts, keep them in Refs and give them back as raw pointers through the accessors. SetParts
 * therefore has to come before anything that reads a widget, since the Refs start out
 * default-constructed. ConfigWindow takes its widgets bundled in Parts, whose fifteen entries
 * match its fifteen Ref fields one for one.
 */
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/rx/Subject.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/LocalizedString.h"
#include "foundation/ui/CustomButton.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The end of a drag on its object (the sound slider's sample), as a stream.
class EndDragTrigger : public CustomMonoBehaviour, public engine::IEndDragHandler {
public:
    EndDragTrigger() = default;
    // Copies the bases but not the subject, so a copied trigger starts with a stream of its own
    // and none of the original's subscribers. IEventSystemHandler is named here because it is a
    // virtual base, which the most derived class has to initialise itself; left out, it would be
    // default-constructed instead of copied.
    EndDragTrigger(const EndDragTrigger& other)
        : engine::IEventSystemHandler(other), CustomMonoBehaviour(other), engine::IEndDragHandler(other) {}

    // Hands out only the reading side of the subject, so OnEndDrag remains the one place that
    // emits.
    engine::Observable<engine::Unit> OnEndDragAsObservable() const { return _onEndDrag.AsObservable(); }
    // Emits one value per drag end and drops the pointer data, so subscribers learn when a drag
    // ended but not where.
    void OnEndDrag(engine::PointerEventData&) override { _onEndDrag.OnNext(); }

private:
    engine::Subject<engine::Unit> _onEndDrag;
};

// An on/off pair of buttons with their check marks: the current state's button is disabled.
struct OnOffPair {
    // Plain pointers that own nothing; an entry left unset is null.
    UI::CustomButton* onButton = nullptr;
    UI::CustomButton* offButton = nullptr;
    engine::Image* onCheckImage = nullptr;
    engine::Image* offCheckImage = nullptr;
};

// The settings: music and sound volumes, notifications, vibration, power saving and the
// language. Every change is written to the settings record and applied at once; opening the
// window writes nothing.
class ConfigWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/ConfigWindow.prefab";

    ConfigWindow() = default;
    // Copies member by member, so the widget Refs are copied as they stand, unlike the subject in
    // EndDragTrigger.
    ConfigWindow(const ConfigWindow&) = default;

    static ConfigWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    void UpdateVolume();
    void UpdateNotificationButton(bool animated);
    void UpdateVibrationButton(bool animated);
    void UpdatePowerSavingButton(bool animated);
    // Static and given its widgets as arguments, so the same code can serve any on/off row. The
    // two buttons share a type, as do the two images, so swapped arguments still compile: keep on
    // before off.
    static void UpdateOnOffButton(UI::CustomButton* onButton, UI::CustomButton* offButton, engine::Image* onCheckImage,
                                  engine::Image* offCheckImage, bool isOn, bool animated);
    void OpenLanguageWindow();

    // The sliders and the language button have no default value, unlike the pointers in the pairs.
    // A plain "Parts p;" leaves p.bgmVolumeSlider indeterminate while p.notification.onButton is
    // null; "Parts p{};" makes them all null.
    struct Parts {
        engine::Slider* bgmVolumeSlider;
        engine::Slider* seVolumeSlider;
        OnOffPair notification;
        OnOffPair vibration;
        OnOffPair powerSaving;
        UI::CustomButton* languageConfigButton;
    };
    void SetParts(const Parts& parts);
    engine::Slider* bgmVolumeSlider() const { return _bgmVolumeSlider.get(); }
    engine::Slider* seVolumeSlider() const { return _seVolumeSlider.get(); }
    UI::CustomButton* notificationOnButton() const { return _notificationOnButton.get(); }
    UI::CustomButton* notificationOffButton() const { return _notificationOffButton.get(); }
    engine::Image* notificationOnCheckImage() const { return _notificationOnCheckImage.get(); }
    engine::Image* notificationOffCheckImage() const { return _notificationOffCheckImage.get(); }
    UI::CustomButton* vibrationOnButton() const { return _vibrationOnButton.get(); }
    UI::CustomButton* vibrationOffButton() const { return _vibrationOffButton.get(); }
    UI::CustomButton* powerSavingOnButton() const { return _powerSavingOnButton.get(); }
    UI::CustomButton* powerSavingOffButton() const { return _powerSavingOffButton.get(); }
    engine::Image* powerSavingOnCheckImage() const { return _powerSavingOnCheckImage.get(); }
    UI::CustomButton* languageConfigButton() const { return _languageConfigButton.get(); }

protected:
    void Awake() override;

private:
    // Static, with the window passed as a Ref by value: a coroutine copies its parameters into its
    // frame, so it holds its own Ref across a suspension instead of a bare this.
    static engine::Task<> TurnNotificationOn(engine::Ref<ConfigWindow> self);

    engine::Ref<engine::Slider> _bgmVolumeSlider;
    engine::Ref<engine::Slider> _seVolumeSlider;
    engine::Ref<UI::CustomButton> _notificationOnButton;
    engine::Ref<UI::CustomButton> _notificationOffButton;
    engine::Ref<engine::Image> _notificationOnCheckImage;
    engine::Ref<engine::Image> _notificationOffCheckImage;
    engine::Ref<UI::CustomButton> _vibrationOnButton;
    engine::Ref<UI::CustomButton> _vibrationOffButton;
    engine::Ref<engine::Image> _vibrationOnCheckImage;
    engine::Ref<engine::Image> _vibrationOffCheckImage;
    engine::Ref<UI::CustomButton> _powerSavingOnButton;
    engine::Ref<UI::CustomButton> _powerSavingOffButton;
    engine::Ref<engine::Image> _powerSavingOnCheckImage;
    engine::Ref<engine::Image> _powerSavingOffCheckImage;
    engine::Ref<UI::CustomButton> _languageConfigButton;
};

// Japanese or English; the window stays open after a choice, and what is on screen switches at once.
class LanguageWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/LanguageWindow.prefab";

    LanguageWindow() = default;
    LanguageWindow(const LanguageWindow&) = default;

    static LanguageWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    void Open();
    void UpdateDisplay(bool animated);
    static void UpdateLanguageButton(UI::CustomButton* button, bool isOn, bool animated);
    void SetLanguage(System::Language language);

    // Both parameters have the same type, so the compiler can't catch a swap; Japanese comes
    // first.
    void SetParts(UI::CustomButton* japaneseButton, UI::CustomButton* englishButton);
    UI::CustomButton* japaneseButton() const { return _japaneseButton.get(); }
    UI::CustomButton* englishButton() const { return _englishButton.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _japaneseButton;
    engine::Ref<UI::CustomButton> _englishButton;
};

} // namespace Korvane::Scripts::Scenes::Menu
