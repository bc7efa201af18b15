/*
 * Declares the support window: a static pair to register and create it, a program-wide privacy
 * policy address, and the three actions behind its buttons. The template builder fills a Parts
 * value and passes it to SetParts, which has to happen before Awake uses the controls.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "foundation/ui/CustomButton.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// The help desk: the player's support id and the app version to quote, the move to another
// device, the privacy policy and the inquiry form.
class SupportWindow : public MenuWindow {
public:
    // Registration and creation both use this path, so the two stay matched.
    static constexpr std::string_view AssetPath = "Prefabs/SupportWindow.prefab";
    // Used until SetPrivacyPolicyUrl replaces it.
    static constexpr const char* DefaultPrivacyPolicyUrl = "http://127.0.0.1:8470/pages/privacy.html";

    SupportWindow() = default;
    SupportWindow(const SupportWindow&) = default;

    static SupportWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();
    // The build's privacy-policy address.
    static void SetPrivacyPolicyUrl(std::string url);
    static const std::string& PrivacyPolicyUrl();

    // The actions are public, so they can also be run without a tap on their buttons.
    void OpenTransferWindow();
    void OpenPrivacyPolicy();
    void OpenInquiryForm();

    // Plain pointers that only carry the controls from the builder to SetParts; they own nothing.
    // Create it with braces, as the members have no defaults.
    struct Parts {
        UI::CustomButton* dataTransferButton;
        UI::CustomButton* privacyPolicyButton;
        UI::CustomButton* inquiryButton;
        engine::Label* userIdLabel;
        engine::Label* versionLabel;
    };
    void SetParts(const Parts& parts);
    UI::CustomButton* dataTransferButton() const { return _dataTransferButton.get(); }
    UI::CustomButton* privacyPolicyButton() const { return _privacyPolicyButton.get(); }
    UI::CustomButton* inquiryButton() const { return _inquiryButton.get(); }
    engine::Label* userIdLabel() const { return _userIdLabel.get(); }
    engine::Label* versionLabel() const { return _versionLabel.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _dataTransferButton;
    engine::Ref<UI::CustomButton> _privacyPolicyButton;
    engine::Ref<UI::CustomButton> _inquiryButton;
    engine::Ref<engine::Label> _userIdLabel;
    engine::Ref<engine::Label> _versionLabel;
};

} // namespace Korvane::Scripts::Scenes::Menu
