/*
 * Runs both halves of moving a save between devices through a server. Button taps go to StartFlow,
 * direct calls come in through Upload and Download, and both lead to Guarded, which lets one
 * transfer run at a time, reports errors and removes the connecting cover. The routines are static
 * coroutines that hold a Ref to the window and check it after each server call, because the window
 * can go away while they wait. The download changes nothing on the device until the payload is
 * checked, the player agrees and the server has consumed the code.
 */
#include "menu/transfer/DataTransferWindow.h"

#include <exception>
#include <memory>

#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Templates.h"
#include "engine/device/IPreferences.h"
#include "engine/device/DeviceServices.h"
#include "engine/ui/Utf8.h"
#include "foundation/SceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "menu/windows/MenuSound.h"
#include "menu/windows/MenuWindowLayout.h"
#include "services/server/MarquetServerSystem.h"
#include "services/server/PassCodeGenerator.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using Common::Audio::Se;
using Marquet::Server::MarquetServerSystem;
using SaveData::Save;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{640, 900};
// The preferences keep a copy of the user id under this key, so a download has to renew it as well
// as the save.
constexpr const char* UserIdKey = "userId";
constexpr engine::Color FieldTint{0.93f, 0.87f, 0.76f, 1};
constexpr engine::Color Hint{0.29f, 0.18f, 0.10f, 0.45f};

// The order matters: the Ref is tested before it is followed, and the component before its game
// object.
bool Alive(const engine::Ref<DataTransferWindow>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

std::unique_ptr<GameObject> BuildDataTransferWindow() {
    auto shell = MenuWindowLayout::Build("DataTransferWindow", PanelSize, "DataTransferWindow/Title",
                                         MenuWindowLayout::OverWindowSortingOrder);
    auto* window = shell.root->AddComponent<DataTransferWindow>();
    window->SetCloseButton(shell.closeButton);
    engine::Transform* p = shell.panel;
    DataTransferWindow::Parts parts{};

    ShellLayout::Term(ShellLayout::Node(p, "UploadLead", {0, 260}, {540, 110}), "DataTransferWindow/UploadLead", 24);
    parts.uploadButton = ShellLayout::Button(p, "UploadButton", {0, 160}, {400, 96}, "ui_button_primary",
                                             "DataTransferWindow/Upload", 30);
    ShellLayout::Term(ShellLayout::Node(p, "DownloadLead", {0, 30}, {540, 110}), "DataTransferWindow/DownloadLead", 24);

    engine::RectTransform* field = ShellLayout::Node(p, "InputField", {0, -80}, {400, 96});
    ShellLayout::Picture(field, "ui_window_frame", true)->SetColor(FieldTint);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    parts.inputPress = field->gameObject()->AddComponent<UI::PointerDownTrigger>();
    engine::Label* text = ShellLayout::Text(ShellLayout::Node(field->transform(), "Text", {0, 0}, {360, 76}), "", 44);
    engine::Label* placeholder = ShellLayout::Term(ShellLayout::Node(field->transform(), "Placeholder", {0, 0}, {360, 76}),
                                                   "DataTransferWindow/Placeholder", 28, Hint);
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    parts.inputField = input;
    parts.downloadButton = ShellLayout::Button(p, "DownloadButton", {0, -210}, {400, 96}, "ui_button_secondary",
                                               "DataTransferWindow/Download", 30);
    // Nothing typed yet: the download waits for a whole code.
    parts.downloadButton->SetEnabled(false);

    // The cover keeps every tap off the window while the server is asked.
    engine::RectTransform* cover = ShellLayout::Stretch(shell.root->transform(), "ConnectingScreen");
    ShellLayout::Picture(cover, "ui_dim")->SetColor({0.12f, 0.07f, 0.03f, 0.5f});
    ShellLayout::Term(ShellLayout::Node(cover->transform(), "Label", {0, 0}, {560, 100}), "DataTransferWindow/Connecting", 34,
                      ShellLayout::Cream);
    parts.connectingScreen = cover->gameObject();
    window->SetParts(parts);
    return std::move(shell.root);
}

std::string TwoDigits(int value) { return engine::Format("{0:D2}", value); }

} // namespace

void DataTransferWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildDataTransferWindow);
}

DataTransferWindow* DataTransferWindow::Create(engine::Transform* parent) {
    return CreateFrom<DataTransferWindow>(AssetPath, parent);
}

void DataTransferWindow::SetParts(const Parts& parts) {
    _uploadButton = parts.uploadButton;
    _downloadButton = parts.downloadButton;
    _inputField = parts.inputField;
    _inputPress = parts.inputPress;
    _connectingScreen = parts.connectingScreen;
}

// Used by the copy constructor. Only the references to the controls are taken over: the typed
// code, the running flag and the subject start fresh in the copy. A new control has to be added
// here as well as in SetParts.
void DataTransferWindow::CopyParts(const DataTransferWindow& other) {
    _uploadButton = other._uploadButton;
    _downloadButton = other._downloadButton;
    _inputField = other._inputField;
    _inputPress = other._inputPress;
    _connectingScreen = other._connectingScreen;
}

void DataTransferWindow::Awake() {
    MenuWindow::Awake();
    _connectingScreen->SetActive(false);
    _uploadButton->OnClickAsObservable().Subscribe([this](engine::Unit) { StartFlow(true); }).AddTo(this);
    _downloadButton->OnClickAsObservable().Subscribe([this](engine::Unit) { StartFlow(false); }).AddTo(this);
    _inputPress->OnPointerDownAsObservable().Subscribe([](engine::Unit) { PlayMenuSe(Se::Ok, 0.7f); }).AddTo(this);
    // Every edit goes through the filter before it counts as the current code.
    _inputField->onValueChanged.AddListener([this](const std::string& text) { OnTextChanged(text); });
}

void DataTransferWindow::StartFlow(bool upload) {
    // The cover and the dialogs keep taps away; a tap that still arrives starts nothing.
    if (_isRunning) return;
    PlayMenuSe(Se::Ok, 0.7f);
    // Nobody awaits this task, so Guarded has to deal with the errors itself.
    Guarded(this, upload, GetCancellationTokenOnDestroy()).Forget();
}

// Refused text gives back the previous code whole, not a shortened one: with "ABC123" in the
// field, typing a seventh character leaves "ABC123". Accepted text such as "ab1" becomes "AB1".
// Characters outside the alphabet are not refused here; IsSendablePasscode catches them.
std::string DataTransferWindow::FilterPasscode(const std::string& text, const std::string& previous) {
    if (text.find('\n') != std::string::npos || text.find('\r') != std::string::npos) return previous;
    // Characters are counted, not bytes, so six characters of three bytes each pass although they
    // fill 18 bytes.
    if (engine::utf8::CodePointCount(text) > static_cast<size_t>(MaxPasscodeLength)) return previous;
    std::string upper = text;
    for (char& c : upper) {
        // Only the ASCII letters change; the bytes of longer UTF-8 characters lie outside this
        // range and stay whole.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool DataTransferWindow::IsSendablePasscode(std::string_view passcode) {
    // This length is in bytes. Six three-byte characters enable the download button, but their 18
    // bytes fail here, so nothing is sent.
    if (passcode.size() != static_cast<size_t>(MaxPasscodeLength)) return false;
    for (char c : passcode) {
        if (Utility::Server::PassCodeGenerator::Characters.find(c) == std::string_view::npos) return false;
    }
    return true;
}

void DataTransferWindow::OnTextChanged(const std::string& text) {
    const std::string accepted = FilterPasscode(text, _currentPasscode);
    // When the filter changed something, only the field is corrected. The code is stored and the
    // button updated by a call whose text passes unchanged.
    if (accepted != text) {
        _inputField->SetText(accepted);
        return;
    }
    _currentPasscode = accepted;
    UpdateDownloadButton();
}

void DataTransferWindow::UpdateDownloadButton() {
    // The button looks at length alone; the alphabet is checked when the download starts.
    _downloadButton->SetEnabled(engine::utf8::CodePointCount(_currentPasscode) == static_cast<size_t>(MaxPasscodeLength));
}

void DataTransferWindow::StartConnecting() { _connectingScreen->SetActive(true); }
void DataTransferWindow::StopConnecting() {
    // The check allows for a cover that is already gone.
    if (_connectingScreen) _connectingScreen->SetActive(false);
}

std::string DataTransferWindow::FormatLocalTime(engine::DateTime utc, System::Language language) {
    const auto& clock = engine::Engine::Current().clock();
    // The local offset is the present difference between the two clocks, and it is added to the
    // UTC time.
    const engine::DateTime t = utc + (clock.LocalNow() - clock.UtcNow());
    const std::string time = TwoDigits(t.Minute()) + ":" + TwoDigits(t.Second());
    if (language == System::Language::English) {
        // Hours 0 and 12 both leave 0 and are shown as 12; the suffix tells them apart. 15:04:09
        // becomes "3:04:09 PM" in English and stays "15:04:09" in the other languages.
        const int hour12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
        return engine::Format("{0}/{1}/{2} {3}:{4} {5}", t.Month(), t.Day(), t.Year(), hour12, time,
                              t.Hour() < 12 ? "AM" : "PM");
    }
    return engine::Format("{0}/{1}/{2} {3}:{4}", t.Year(), TwoDigits(t.Month()), TwoDigits(t.Day()), t.Hour(), time);
}

engine::Task<> DataTransferWindow::Upload(engine::CancellationToken token) { return Guarded(this, true, token); }
engine::Task<> DataTransferWindow::Download(engine::CancellationToken token) { return Guarded(this, false, token); }

// The frame around both routines. It takes a Ref instead of using this, so that it can still ask
// whether the window lives after a wait.
engine::Task<> DataTransferWindow::Guarded(engine::Ref<DataTransferWindow> self, bool upload,
                                           engine::CancellationToken token) {
    // Upload and Download come here without the check in StartFlow, so it is repeated. The flag
    // goes up before the first wait, which makes a second call return at once.
    if (!Alive(self) || self->_isRunning) co_return;
    self->_isRunning = true;
    // C++ does not allow co_await inside a catch block, so the failure is noted here and the
    // message shown afterwards.
    bool failed = false;
    try {
        if (upload) co_await UploadRoutine(self, token);
        else co_await DownloadRoutine(self, token);
    } catch (const engine::OperationCanceledException&) {
        // The window went: no message.
    } catch (...) {
        failed = true;
        engine::ReportError(std::current_exception(), "data transfer");
    }
    if (!Alive(self)) co_return;
    // A routine that threw may have left the cover up, and it would hide the failure message's
    // window from taps.
    self->StopConnecting();
    if (failed) {
        try {
            co_await ShowMessage(self, upload ? "DataTransferWindow/UploadFailed" : "DataTransferWindow/DownloadFailed",
                                 "", token);
        } catch (const engine::OperationCanceledException&) {
        }
    }
    // The flag falls only after the message is done, so no new transfer starts behind it.
    if (Alive(self)) self->_isRunning = false;
}

engine::Task<> DataTransferWindow::ShowMessage(engine::Ref<DataTransferWindow> self, std::string key, std::string text,
                                               engine::CancellationToken token) {
    // A ready text wins; the key is looked up only when the text is empty.
    const std::string message = text.empty() ? StringExtensions::Localized(key) : text;
    co_await UI::MessageWindow::Open(message, self->transform()->parent(), token);
    PlayMenuSe(Se::Ok, 0.7f);
}

engine::Task<> DataTransferWindow::UploadRoutine(engine::Ref<DataTransferWindow> self, engine::CancellationToken token) {
    // The current state is saved first, before the backup is sent.
    Save::DoSave(true);
    self->StartConnecting();
    auto& server = MarquetServerSystem::Instance();
    const bool transferred = co_await server.CheckBackupTransferred();
    // Throwing leads to the quiet catch in Guarded, so a window that has gone shows no message.
    if (!Alive(self)) throw engine::OperationCanceledException();
    // A backup already marked as transferred stops the upload before anything is sent.
    if (transferred) {
        self->StopConnecting();
        co_await ShowMessage(self, "DataTransferWindow/UploadFailed", "", token);
        co_return;
    }
    const bool sent = co_await server.SendBackup();
    if (!Alive(self)) throw engine::OperationCanceledException();
    self->StopConnecting();
    if (!sent) {
        co_await ShowMessage(self, "DataTransferWindow/UploadFailed", "", token);
        co_return;
    }
    // SendBackup only tells whether it worked; the code and its two times are read from the save's
    // log.
    const auto [code, created, expires] = Save::Log().GetLastUploadedBackupData();
    const auto language = Save::Config().GetLanguage();
    // The key stays empty because the text already carries the code and the times.
    co_await ShowMessage(self, "",
                         StringExtensions::Localized("DataTransferWindow/Uploaded", code, FormatLocalTime(created, language),
                                                     FormatLocalTime(expires, language)),
                         token);
}

engine::Task<> DataTransferWindow::DownloadRoutine(engine::Ref<DataTransferWindow> self, engine::CancellationToken token) {
    // A copy, so the code that is received and the code that is consumed are the same even if the
    // field changes during the waits.
    const std::string passcode = self->_currentPasscode;
    // A code that cannot be one is never sent.
    if (!IsSendablePasscode(passcode)) {
        co_await ShowMessage(self, "DataTransferWindow/DownloadFailed", "", token);
        co_return;
    }
    auto& server = MarquetServerSystem::Instance();
    self->StartConnecting();
    const auto [code, data, created] = co_await server.ReceiveBackup(passcode);
    if (!Alive(self)) throw engine::OperationCanceledException();
    self->StopConnecting();
    // What came is checked before the player is asked: nothing is used up or written for a
    // payload this game could not take.
    if (code.empty() || data.empty() || !Save::CheckByteStringJson(data)) {
        co_await ShowMessage(self, "DataTransferWindow/DownloadFailed", "", token);
        co_return;
    }
    using Result = UI::MessageWindow::Result;
    const Result answer = co_await UI::MessageWindow::Open(
        StringExtensions::Localized("DataTransferWindow/Downloaded", FormatLocalTime(created, Save::Config().GetLanguage())),
        StringExtensions::Localized("DataTransferWindow/Overwrite"), Common::SystemText::Cancel(),
        self->transform()->parent(), token);
    // Any answer but the action button ends here, with the code not consumed and the save
    // untouched.
    if (answer != Result::Action) {
        PlayMenuSe(Se::Cancel, 0.4f);
        co_return;
    }
    PlayMenuSe(Se::Ok, 0.7f);
    self->StartConnecting();
    // Consuming comes before writing: if the server does not confirm it, the save on this device
    // stays as it was.
    const bool consumed = co_await server.ConsumeBackup(passcode);
    if (!Alive(self)) throw engine::OperationCanceledException();
    self->StopConnecting();
    if (!consumed) {
        co_await ShowMessage(self, "DataTransferWindow/ConsumeFailed", "", token);
        co_return;
    }
    bool written = false;
    try {
        written = Save::WriteByteStringJson(data);
    } catch (const std::invalid_argument&) {
        written = false;
    }
    if (!written) {
        co_await ShowMessage(self, "DataTransferWindow/OverwriteFailed", "", token);
        co_return;
    }
    // The records take the new game at once, so no save made before the restart (a pause, the
    // auto-save) can put the old game back over the file.
    Save::DoLoad();
    // The loaded game brings along its log of the last upload. It is cleared and saved straight
    // away, so the file does not keep it.
    Save::Log().ClearLastUploadedBackupData();
    Save::DoSave(true);
    engine::IPreferences& preferences = engine::Preferences();
    // This has to follow DoLoad, so that the id is the one from the new game.
    preferences.SetString(UserIdKey, Save::Config().GetUserId());
    preferences.Save();

    co_await ShowMessage(self, "DataTransferWindow/Reboot", "", token);
    if (!Alive(self)) co_return;
    self->Close();
    // Listeners such as the support window hear of the change before the scene load is requested.
    self->_onOverwroteSubject.OnNext(engine::Unit{});
    Main::SceneLoader::Load(Main::SceneLoader::SceneName::SplashScene);
}

} // namespace Korvane::Scripts::Scenes::Menu
