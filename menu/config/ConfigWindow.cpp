/*
 * Builds the settings window and the language window in code and keeps their controls in step with
 * the saved configuration. Awake first shows the saved values and then subscribes to the controls.
 * A tap writes the new setting to the save record, and the buttons are then redrawn from that
 * record, so it decides what is shown. Volume and frame rate are also applied at once. Turning
 * notifications on is the exception: it may have to wait for authorization, and nothing is saved
 * if that is refused.
 */
#include "menu/config/ConfigWindow.h"

#include <memory>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/FrameRateSetter.h"
#include "foundation/ShellLayout.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/platform/PlatformUtility.h"
#include "menu/windows/MenuSound.h"
#include "menu/windows/MenuWindowLayout.h"
#include "services/notifications/MarquetNotificationSender.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using SaveData::Save;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 ConfigPanelSize{660, 980};
constexpr Vector2 LanguagePanelSize{560, 480};
// Captions span -295 to -45 and sliders -35 to 295, which leaves 10 between them in a panel that
// reaches from -330 to 330.
constexpr float CaptionX = -170;
constexpr Vector2 CaptionSize{250, 70};
constexpr Vector2 SliderSize{330, 36};
constexpr float ControlX = 130;
constexpr Vector2 PairButtonSize{150, 80};
// The two buttons stand at 130 - 82.5 = 47.5 and 130 + 82.5 = 212.5; at 150 wide they leave 15
// between them.
constexpr float PairStep = 165;
constexpr Vector2 CheckSize{40, 40};
constexpr float CheckPopScale = 1.5f;
constexpr float CheckPopDuration = 0.15f;

// Shrinks the mark from 1.5 times its size to 1. The start scale is set on each call, so every pop
// begins at the same size. OutBack runs a little past its target, so the mark dips below 1 before
// it settles. The link ties the tween to the life of the mark's object.
void Pop(engine::Transform* mark) {
    mark->SetLocalScale({CheckPopScale, CheckPopScale, 1});
    engine::DOScale(mark, 1.f, CheckPopDuration).SetEase(engine::Ease::OutBack).SetLink(mark->gameObject());
}

// LanguageWindow finds the mark by the name "Check", so renaming this node would stop its marks
// from being updated. Touches pass through the mark to the button.
engine::Image* Check(engine::Transform* button, Vector2 position) {
    engine::RectTransform* node = ShellLayout::Node(button, "Check", position, CheckSize);
    engine::Image* image = ShellLayout::Picture(node, "menu_check");
    image->SetRaycastTarget(false);
    return image;
}

void Caption(engine::Transform* panel, const char* name, float y, const char* key) {
    engine::Label* label = ShellLayout::Term(ShellLayout::Node(panel, name, {CaptionX, y}, CaptionSize), key, 28);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
}

// Fill and handle let touches through, so that drags land on the node that carries the slider.
engine::Slider* VolumeSlider(engine::Transform* panel, const char* name, float y) {
    engine::RectTransform* node = ShellLayout::Node(panel, name, {ControlX, y}, SliderSize);
    ShellLayout::Picture(node, "ui_gauge_frame", true);
    engine::RectTransform* fill = ShellLayout::Stretch(node->transform(), "Fill");
    ShellLayout::Picture(fill, "ui_gauge_fill", true)->SetRaycastTarget(false);
    engine::RectTransform* handle = ShellLayout::Node(node->transform(), "Handle", {0, 0}, {56, 56});
    ShellLayout::Picture(handle, "ui_slider_handle")->SetRaycastTarget(false);
    auto* slider = node->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

// `name` is the prefix of both buttons: "Vibration" gives VibrationOnButton and
// VibrationOffButton.
OnOffPair Pair(engine::Transform* panel, const char* name, float y) {
    OnOffPair pair;
    pair.onButton = ShellLayout::Button(panel, std::string(name) + "OnButton", {ControlX - PairStep / 2, y}, PairButtonSize,
                                        "ui_button_primary", "ConfigWindow/On", 28);
    pair.offButton = ShellLayout::Button(panel, std::string(name) + "OffButton", {ControlX + PairStep / 2, y},
                                         PairButtonSize, "ui_button_cancel", "ConfigWindow/Off", 28);
    // The chosen state stays bright: its mark tells it.
    pair.onButton->SetDisabledColor({1, 1, 1, 1});
    pair.offButton->SetDisabledColor({1, 1, 1, 1});
    // The mark's centre lies 6 inside the button's top left corner: x is -75 + 6 = -69 and y is 40
    // - 6 = 34.
    const Vector2 corner{-PairButtonSize.x / 2 + 6, PairButtonSize.y / 2 - 6};
    pair.onCheckImage = Check(pair.onButton->transform(), corner);
    pair.offCheckImage = Check(pair.offButton->transform(), corner);
    return pair;
}

std::unique_ptr<GameObject> BuildConfigWindow() {
    auto shell = MenuWindowLayout::Build("ConfigWindow", ConfigPanelSize, "ConfigWindow/Title");
    auto* window = shell.root->AddComponent<ConfigWindow>();
    window->SetCloseButton(shell.closeButton);
    engine::Transform* p = shell.panel;
    ConfigWindow::Parts parts{};
    Caption(p, "BgmCaption", 300, "ConfigWindow/Bgm");
    parts.bgmVolumeSlider = VolumeSlider(p, "BgmVolumeSlider", 300);
    Caption(p, "SeCaption", 190, "ConfigWindow/Se");
    parts.seVolumeSlider = VolumeSlider(p, "SeVolumeSlider", 190);
    // Only the sound effect slider gets this trigger; Awake uses it to play a sound at the new
    // volume when a drag ends.
    parts.seVolumeSlider->gameObject()->AddComponent<EndDragTrigger>();
    Caption(p, "NotificationCaption", 70, "ConfigWindow/Notification");
    parts.notification = Pair(p, "Notification", 70);
    Caption(p, "VibrationCaption", -50, "ConfigWindow/Vibration");
    parts.vibration = Pair(p, "Vibration", -50);
    Caption(p, "PowerSavingCaption", -170, "ConfigWindow/PowerSaving");
    parts.powerSaving = Pair(p, "PowerSaving", -170);
    parts.languageConfigButton = ShellLayout::Button(p, "LanguageConfigButton", {0, -330}, {400, 96},
                                                     "ui_button_secondary", "ConfigWindow/Language", 30);
    window->SetParts(parts);
    return std::move(shell.root);
}

UI::CustomButton* LanguageButton(engine::Transform* panel, const char* name, float y, const char* text) {
    UI::CustomButton* button =
        ShellLayout::Button(panel, name, {0, y}, {400, 100}, "ui_button_secondary", "", 34);
    button->SetDisabledColor({1, 1, 1, 1});
    // The name is written straight into the label instead of going through a localisation key.
    // This relies on the label being the button's first child.
    button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->SetText(text);
    Check(button->transform(), {-150, 0});
    return button;
}

std::unique_ptr<GameObject> BuildLanguageWindow() {
    // The higher sorting order is needed because the settings window stays open underneath.
    auto shell = MenuWindowLayout::Build("LanguageWindow", LanguagePanelSize, "LanguageWindow/Title",
                                         MenuWindowLayout::OverWindowSortingOrder);
    auto* window = shell.root->AddComponent<LanguageWindow>();
    window->SetCloseButton(shell.closeButton);
    // Each language is named in its own script, whatever the current language.
    UI::CustomButton* japanese = LanguageButton(shell.panel, "JapaneseButton", 40, "日本語");
    UI::CustomButton* english = LanguageButton(shell.panel, "EnglishButton", -100, "English");
    window->SetParts(japanese, english);
    return std::move(shell.root);
}

// Tests the reference, then the component, then its object, so nothing is called through an empty
// reference. Needed after a wait, during which the window may have gone.
bool Alive(const engine::Ref<ConfigWindow>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

} // namespace

void ConfigWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildConfigWindow);
}

ConfigWindow* ConfigWindow::Create(engine::Transform* parent) { return CreateFrom<ConfigWindow>(AssetPath, parent); }

void ConfigWindow::SetParts(const Parts& parts) {
    _bgmVolumeSlider = parts.bgmVolumeSlider;
    _seVolumeSlider = parts.seVolumeSlider;
    _notificationOnButton = parts.notification.onButton;
    _notificationOffButton = parts.notification.offButton;
    _notificationOnCheckImage = parts.notification.onCheckImage;
    _notificationOffCheckImage = parts.notification.offCheckImage;
    _vibrationOnButton = parts.vibration.onButton;
    _vibrationOffButton = parts.vibration.offButton;
    _vibrationOnCheckImage = parts.vibration.onCheckImage;
    _vibrationOffCheckImage = parts.vibration.offCheckImage;
    _powerSavingOnButton = parts.powerSaving.onButton;
    _powerSavingOffButton = parts.powerSaving.offButton;
    _powerSavingOnCheckImage = parts.powerSaving.onCheckImage;
    _powerSavingOffCheckImage = parts.powerSaving.offCheckImage;
    _languageConfigButton = parts.languageConfigButton;
}

void ConfigWindow::UpdateVolume() {
    _bgmVolumeSlider->SetValueWithoutNotify(Save::Config().GetBgmVolume());
    _seVolumeSlider->SetValueWithoutNotify(Save::Config().GetSeVolume());
}

// The button of the current state is disabled, so it cannot be tapped again. With `isOn` true, the
// on button is disabled and marked, and only the off button takes taps. Just the mark that is now
// showing pops.
void ConfigWindow::UpdateOnOffButton(UI::CustomButton* onButton, UI::CustomButton* offButton, engine::Image* onCheckImage,
                                     engine::Image* offCheckImage, bool isOn, bool animated) {
    onButton->SetEnabled(!isOn);
    offButton->SetEnabled(isOn);
    onCheckImage->gameObject()->SetActive(isOn);
    offCheckImage->gameObject()->SetActive(!isOn);
    if (animated) Pop((isOn ? onCheckImage : offCheckImage)->transform());
}

// Reads the saved value instead of taking one, so callers have to save before they call this. The
// vibration and power saving versions work the same way.
void ConfigWindow::UpdateNotificationButton(bool animated) {
    UpdateOnOffButton(_notificationOnButton.get(), _notificationOffButton.get(), _notificationOnCheckImage.get(),
                      _notificationOffCheckImage.get(), Save::Config().GetNotification(), animated);
}

void ConfigWindow::UpdateVibrationButton(bool animated) {
    UpdateOnOffButton(_vibrationOnButton.get(), _vibrationOffButton.get(), _vibrationOnCheckImage.get(),
                      _vibrationOffCheckImage.get(), Save::Config().GetVibration(), animated);
}

void ConfigWindow::UpdatePowerSavingButton(bool animated) {
    UpdateOnOffButton(_powerSavingOnButton.get(), _powerSavingOffButton.get(), _powerSavingOnCheckImage.get(),
                      _powerSavingOffCheckImage.get(), Save::Config().GetPowerSaving(), animated);
}

void ConfigWindow::OpenLanguageWindow() { LanguageWindow::Create(nullptr)->Open(); }

// A coroutine, because the authorization request may take time. `self` is taken by value, so the
// reference lives in the coroutine's own frame and can still be tested after the wait.
engine::Task<> ConfigWindow::TurnNotificationOn(engine::Ref<ConfigWindow> self) {
    if (!Marquet::MarquetNotificationSender::Authorized()) {
        co_await Marquet::MarquetNotificationSender::RequestAuthorization(*self);
        // If the window has gone during the request, neither the setting nor the buttons are
        // touched.
        if (!Alive(self)) co_return;
    }
    // Asked again because the request may have been refused. Nothing has changed by then, so the
    // on button stays enabled and the player can try again.
    if (!Marquet::MarquetNotificationSender::Authorized()) co_return;
    Save::Config().SetNotification(true);
    self->UpdateNotificationButton(true);
    PlayMenuSe(Se::Select, 0.7f);
}

void ConfigWindow::Awake() {
    MenuWindow::Awake();
    UpdateVolume();
    // The saved states are drawn without the pop, which is kept for changes the player makes.
    UpdateNotificationButton(false);
    UpdateVibrationButton(false);
    UpdatePowerSavingButton(false);

    // Ties a tap to an action for as long as the window lives. The action gets the window as an
    // argument, so the lambdas below need no capture.
    auto bind = [this](UI::CustomButton* button, auto action) {
        button->OnClickAsObservable().Subscribe([this, action](engine::Unit) { action(*this); }).AddTo(this);
    };
    // The click handler does not wait for the task, which saves, redraws and plays the sound
    // itself once it is authorized.
    bind(_notificationOnButton.get(), [](ConfigWindow& w) { TurnNotificationOn(&w).Forget(); });
    bind(_notificationOffButton.get(), [](ConfigWindow& w) {
        Save::Config().SetNotification(false);
        w.UpdateNotificationButton(true);
        PlayMenuSe(Se::Select, 0.7f);
    });
    bind(_vibrationOnButton.get(), [](ConfigWindow& w) {
        Save::Config().SetVibration(true);
        w.UpdateVibrationButton(true);
        PlayMenuSe(Se::Select, 0.7f);
        // Turning vibration on gives a buzz as a sample; turning it off gives none.
        Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
    });
    bind(_vibrationOffButton.get(), [](ConfigWindow& w) {
        Save::Config().SetVibration(false);
        w.UpdateVibrationButton(true);
        PlayMenuSe(Se::Select, 0.7f);
    });
    bind(_powerSavingOnButton.get(), [](ConfigWindow& w) {
        Save::Config().SetPowerSaving(true);
        w.UpdatePowerSavingButton(true);
        // Power saving on means the low base frame rate and off the high one, applied without a
        // restart.
        Utility::FrameRateSetter::SetBaseFrameRate(Utility::FrameRateSetter::Rate::Low);
        PlayMenuSe(Se::Select, 0.7f);
    });
    bind(_powerSavingOffButton.get(), [](ConfigWindow& w) {
        Save::Config().SetPowerSaving(false);
        w.UpdatePowerSavingButton(true);
        Utility::FrameRateSetter::SetBaseFrameRate(Utility::FrameRateSetter::Rate::High);
        PlayMenuSe(Se::Select, 0.7f);
    });
    bind(_languageConfigButton.get(), [](ConfigWindow& w) {
        PlayMenuSe(Se::Ok, 0.7f);
        w.OpenLanguageWindow();
    });
    // Set from the record above without a notice, so only the player's own moves arrive here.
    _bgmVolumeSlider->onValueChanged.AddListener([](float value) {
        Save::Config().SetBgmVolume(value);
        // Without an audio manager the volume is still saved.
        if (auto* audio = MarquetAudioManager::Instance()) audio->SetBgmMasterVolume(value);
    });
    _seVolumeSlider->onValueChanged.AddListener([](float value) {
        Save::Config().SetSeVolume(value);
        if (auto* audio = MarquetAudioManager::Instance()) audio->SetSeMasterVolume(value);
    });
    if (auto* endDrag = _seVolumeSlider->GetComponent<EndDragTrigger>())
        endDrag->OnEndDragAsObservable().Subscribe([](engine::Unit) { PlayMenuSe(Se::Ok, 0.7f); }).AddTo(this);
}

void LanguageWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildLanguageWindow);
}

LanguageWindow* LanguageWindow::Create(engine::Transform* parent) { return CreateFrom<LanguageWindow>(AssetPath, parent); }

void LanguageWindow::SetParts(UI::CustomButton* japaneseButton, UI::CustomButton* englishButton) {
    _japaneseButton = japaneseButton;
    _englishButton = englishButton;
}

void LanguageWindow::Awake() {
    MenuWindow::Awake();
    _japaneseButton->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            PlayMenuSe(Se::Select, 0.7f);
            SetLanguage(System::Language::Japanese);
        })
        .AddTo(this);
    _englishButton->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            PlayMenuSe(Se::Select, 0.7f);
            SetLanguage(System::Language::English);
        })
        .AddTo(this);
}

void LanguageWindow::Open() {
    // Done on each opening and before the base class opens the window, so the marks are already
    // right and do not pop.
    UpdateDisplay(false);
    MenuWindow::Open();
}

void LanguageWindow::UpdateDisplay(bool animated) {
    const auto language = Save::Config().GetLanguage();
    // At most one button is marked. If the saved language is neither of the two, both stay enabled
    // and unmarked.
    UpdateLanguageButton(_japaneseButton.get(), language == System::Language::Japanese, animated);
    UpdateLanguageButton(_englishButton.get(), language == System::Language::English, animated);
}

void LanguageWindow::UpdateLanguageButton(UI::CustomButton* button, bool isOn, bool animated) {
    button->SetEnabled(!isOn);
    engine::Transform* check = button->transform()->Find("Check");
    // A button without a mark is still enabled or disabled; only the mark is skipped.
    if (!check) return;
    check->gameObject()->SetActive(isOn);
    if (isOn && animated) Pop(check);
}

// Saves first, because UpdateDisplay reads the language back from the record.
void LanguageWindow::SetLanguage(System::Language language) {
    Save::Config().SetLanguage(language);
    UpdateDisplay(true);
}

} // namespace Korvane::Scripts::Scenes::Menu
