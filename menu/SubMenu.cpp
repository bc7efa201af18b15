/*
 * Connects the second panel's six buttons to their actions. SetParts stores the buttons, and Awake
 * subscribes to them through one local helper, so the parts must be set first. Four actions open a
 * window with OpenMenuWindow; the other two call the review services.
 */
#include "menu/SubMenu.h"

#include "menu/MenuWindowOpener.h"
#include "menu/config/ConfigWindow.h"
#include "menu/help/CreditWindow.h"
#include "menu/help/LicenseWindow.h"
#include "menu/support/SupportWindow.h"
#include "menu/windows/MenuSound.h"
#include "services/review/DeveloperAppPageOpener.h"
#include "services/review/ReviewRequesterManager.h"

namespace Korvane::Scripts::Scenes::Menu {

using Common::Audio::Se;

void SubMenu::SetParts(const Parts& parts) {
    _appsButton = parts.appsButton;
    _licenseButton = parts.licenseButton;
    _creditButton = parts.creditButton;
    _supportButton = parts.supportButton;
    _reviewButton = parts.reviewButton;
    _configButton = parts.configButton;
}

void SubMenu::Awake() {
    // Generic in action because each lambda passed below has its own type. The click handler
    // copies sound and action, since bind's arguments are gone by the time a click arrives.
    auto bind = [this](UI::CustomButton* button, bool sound, auto action) {
        button->OnClickAsObservable()
            .Subscribe([this, sound, action](engine::Unit) {
                if (sound) PlayMenuSe(Se::Ok, 0.7f);
                action(*this);
            })
            .AddTo(this);
    };
    bind(_appsButton.get(), true, [](SubMenu&) { Marquet::Review::DeveloperAppPageOpener::Open(); });
    bind(_licenseButton.get(), true, [](SubMenu& menu) { menu.OpenLicenseWindow(); });
    bind(_reviewButton.get(), true, [](SubMenu&) { Marquet::Review::ReviewRequesterManager::Instance().OpenReviewPage(); });
    // The one button bound without the click sound.
    bind(_configButton.get(), false, [](SubMenu& menu) { menu.OpenConfigWindow(); });
    bind(_creditButton.get(), true, [](SubMenu& menu) { menu.OpenCreditWindow(); });
    bind(_supportButton.get(), true, [](SubMenu& menu) { menu.OpenSupportWindow(); });
}

// Passing this panel ties the subscription that brings the tab bar back to the panel's lifetime.
void SubMenu::OpenLicenseWindow() { OpenMenuWindow<LicenseWindow>(*this); }
void SubMenu::OpenConfigWindow() { OpenMenuWindow<ConfigWindow>(*this); }
void SubMenu::OpenCreditWindow() { OpenMenuWindow<CreditWindow>(*this); }
void SubMenu::OpenSupportWindow() { OpenMenuWindow<SupportWindow>(*this); }

} // namespace Korvane::Scripts::Scenes::Menu
