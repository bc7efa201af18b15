/*
 * Gives the player the details to quote to support and three ways onward: the data transfer
 * window, the privacy policy page and the inquiry form. The builder lays out the template and
 * hands its controls over through SetParts; Awake then fills the labels and connects each button
 * to a public method. The policy address is one value shared by all windows and is read at the
 * moment of the tap. A finished transfer closes this window too, through the event of the transfer
 * window it opened.
 */
#include "menu/support/SupportWindow.h"

#include <memory>

#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/ShellLayout.h"
#include "foundation/platform/PlatformUtility.h"
#include "menu/transfer/DataTransferWindow.h"
#include "menu/windows/MenuSound.h"
#include "menu/windows/MenuWindowLayout.h"
#include "services/support/SupportFormUtility.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using Common::Audio::Se;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{640, 820};
constexpr Vector2 ButtonSize{440, 100};

// The static inside the function is set to the default on the first call, so there is no start-up
// order to mind. A reference is returned because the setter assigns through it.
std::string& PrivacyUrl() {
    static std::string url = SupportWindow::DefaultPrivacyPolicyUrl;
    return url;
}

std::unique_ptr<GameObject> BuildSupportWindow() {
    auto shell = MenuWindowLayout::Build("SupportWindow", PanelSize, "SupportWindow/Title");
    auto* window = shell.root->AddComponent<SupportWindow>();
    window->SetCloseButton(shell.closeButton);
    engine::Transform* p = shell.panel;
    ShellLayout::Term(ShellLayout::Node(p, "Lead", {0, 235}, {540, 90}), "SupportWindow/Lead", 24);
    // The braces set the pointers to null until the lines below fill them in.
    SupportWindow::Parts parts{};
    // Both labels start empty: their text depends on the save and the device, which Awake asks.
    parts.userIdLabel = ShellLayout::Text(ShellLayout::Node(p, "UserIdLabel", {0, 160}, {540, 44}), "", 26);
    parts.versionLabel = ShellLayout::Text(ShellLayout::Node(p, "VersionLabel", {0, 118}, {540, 36}), "", 22);
    parts.dataTransferButton = ShellLayout::Button(p, "DataTransferButton", {0, 10}, ButtonSize, "ui_button_primary",
                                                   "SupportWindow/DataTransfer", 30);
    parts.inquiryButton = ShellLayout::Button(p, "InquiryButton", {0, -115}, ButtonSize, "ui_button_secondary",
                                              "SupportWindow/Inquiry", 30);
    parts.privacyPolicyButton = ShellLayout::Button(p, "PrivacyPolicyButton", {0, -240}, ButtonSize,
                                                    "ui_button_secondary", "SupportWindow/PrivacyPolicy", 30);
    window->SetParts(parts);
    // The explicit move is needed because root is a member of shell and its unique_ptr cannot be
    // copied.
    return std::move(shell.root);
}

} // namespace

void SupportWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildSupportWindow);
}

SupportWindow* SupportWindow::Create(engine::Transform* parent) { return CreateFrom<SupportWindow>(AssetPath, parent); }

// The change holds for the whole program, and a window already open uses it on its next tap.
void SupportWindow::SetPrivacyPolicyUrl(std::string url) { PrivacyUrl() = std::move(url); }
const std::string& SupportWindow::PrivacyPolicyUrl() { return PrivacyUrl(); }

void SupportWindow::SetParts(const Parts& parts) {
    _dataTransferButton = parts.dataTransferButton;
    _privacyPolicyButton = parts.privacyPolicyButton;
    _inquiryButton = parts.inquiryButton;
    _userIdLabel = parts.userIdLabel;
    _versionLabel = parts.versionLabel;
}

void SupportWindow::Awake() {
    MenuWindow::Awake();
    // The user id is the account's login secret: support is quoted the id derived from it.
    const std::string& userId = SaveData::Save::Config().GetUserId();
    // With no user id yet, the label reads just "ID: " and no support id is derived from the empty
    // string.
    _userIdLabel->SetText("ID: " + (userId.empty() ? std::string() : Marquet::Support::SupportFormUtility::SupportId(userId)));
    _versionLabel->SetText("v" + engine::Engine::Current().Service<engine::DeviceInfo>().AppVersion());
    // AddTo ties each subscription to this window, since the lambdas hold a bare this.
    _dataTransferButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OpenTransferWindow(); }).AddTo(this);
    _privacyPolicyButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OpenPrivacyPolicy(); }).AddTo(this);
    _inquiryButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OpenInquiryForm(); }).AddTo(this);
}

void SupportWindow::OpenTransferWindow() {
    // The new window becomes a sibling under the same parent, not a child of this one.
    DataTransferWindow* transfer = DataTransferWindow::Create(transform()->parent());
    // The subscription is made before Open, so it is in place before the player can start a
    // transfer. The event comes only after a downloaded game has replaced the save.
    transfer->OnOverwroteAsObservable().Subscribe([this](engine::Unit) { Close(); }).AddTo(this);
    transfer->Open();
}

void SupportWindow::OpenPrivacyPolicy() {
    PlayMenuSe(Se::Ok, 0.7f);
    Utility::PlatformUtility::PlatformUtility::OpenURL(PrivacyPolicyUrl());
}

void SupportWindow::OpenInquiryForm() {
    PlayMenuSe(Se::Ok, 0.7f);
    Marquet::Support::SupportFormUtility::OpenForm(Marquet::Support::SupportFormUtility::Type::BugReport,
                                                   SaveData::Save::Config().GetUserId());
}

} // namespace Korvane::Scripts::Scenes::Menu
