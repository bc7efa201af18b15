/*
 * Declares the panel component that MenuScene adds to the sub-menu node. Its builder fills a Parts
 * and passes it to SetParts; Awake then subscribes to the stored buttons, and their clicks lead to
 * the open methods or to the review services.
 */
#pragma once

#include "engine/core/Object.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Menu {

// The menu's second panel: the developer's other apps, licences, review, settings, credits and
// support.
class SubMenu : public CustomMonoBehaviour {
public:
    SubMenu() = default;
    SubMenu(const SubMenu&) = default;

    // These open the window without the click sound, which belongs to the button handlers set up
    // in Awake.
    void OpenLicenseWindow();
    void OpenConfigWindow();
    void OpenCreditWindow();
    void OpenSupportWindow();

    // No field is optional: Awake subscribes to all six buttons without a null check.
    struct Parts {
        UI::CustomButton* appsButton;
        UI::CustomButton* licenseButton;
        UI::CustomButton* creditButton;
        UI::CustomButton* supportButton;
        UI::CustomButton* reviewButton;
        UI::CustomButton* configButton;
    };
    // Only stores the buttons; the clicks are connected in Awake, so a later call would not rebind
    // them.
    void SetParts(const Parts& parts);
    UI::CustomButton* appsButton() const { return _appsButton.get(); }
    UI::CustomButton* licenseButton() const { return _licenseButton.get(); }
    UI::CustomButton* creditButton() const { return _creditButton.get(); }
    UI::CustomButton* supportButton() const { return _supportButton.get(); }
    UI::CustomButton* reviewButton() const { return _reviewButton.get(); }
    UI::CustomButton* configButton() const { return _configButton.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _appsButton;
    engine::Ref<UI::CustomButton> _licenseButton;
    engine::Ref<UI::CustomButton> _creditButton;
    engine::Ref<UI::CustomButton> _supportButton;
    engine::Ref<UI::CustomButton> _reviewButton;
    engine::Ref<UI::CustomButton> _configButton;
};

} // namespace Korvane::Scripts::Scenes::Menu
