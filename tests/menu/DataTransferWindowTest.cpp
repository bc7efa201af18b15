/*
 * Runs the data transfer window against a real backend service on the same machine, from tapping
 * upload on one device to taking the game over on another. The fixture starts the service, logs a
 * device in and opens the transfer window; NewDevice swaps the runtime for a fresh one while the
 * service, and any code it issued, lives on. Replies take real time, so the waiting helpers step
 * frames against a wall-clock limit and not a frame count. A separate test covers the passcode
 * filter without any of this, and the last one checks what the support window reveals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendService.h"
#include "data/save/Save.h"
#include "data/save/TransferPayload.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/Base64.h"
#include "foundation/StringExtensions.h"
#include "foundation/ui/MessageWindow.h"
#include "menu/MenuFixture.h"
#include "menu/support/SupportWindow.h"
#include "menu/transfer/DataTransferWindow.h"
#include "services/server/MarquetServerSystem.h"
#include "services/support/SupportFormUtility.h"

namespace {

using Korvane::Marquet::Server::MarquetServerSystem;
using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Menu::DataTransferWindow;
using Korvane::Scripts::Scenes::Menu::SupportWindow;
using Korvane::Scripts::UI::MessageWindow;
using Language = Korvane::Scripts::System::Language;

// The filter decides what the field shows and IsSendablePasscode what may go out, so a text can be
// shown and still be refused. Letters are raised to capitals, and a line break or a seventh
// character leaves the previous text: "AB\nCD" after "AB" stays "AB" and does not become "ABCD".
// Sendable means exactly six characters from the code alphabet.
TEST(PasscodeFilterTest, FieldFilterAndWhatMayBeSent) {
    struct Case {
        std::string typed, previous, shown;
        bool sendable;
    };
    for (const Case& c : std::vector<Case>{
             {"abc", "", "ABC", false},
             {"abc2ef", "ABC2E", "ABC2EF", true},
             {"ABCDEFG", "ABCDEF", "ABCDEF", true},
             {"AB\nCD", "AB", "AB", false},
             {"ABCDE\r", "ABCDE", "ABCDE", false},
             // Characters, not bytes: six full-width letters fit but are no code.
             {"ＡＢＣＤＥＦ", "", "ＡＢＣＤＥＦ", false},
             {"ABC\xF0\x9F\x8D\x8E", "", "ABC\xF0\x9F\x8D\x8E", false},
             {"ABCDE0", "", "ABCDE0", false},  // 0 is not in the alphabet
             {"ABCDEI", "", "ABCDEI", false},
         }) {
        SCOPED_TRACE(c.typed);
        const std::string shown = DataTransferWindow::FilterPasscode(c.typed, c.previous);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(DataTransferWindow::IsSendablePasscode(shown), c.sendable);
    }
}

// The upload and the take-over played by taps on two devices against one backend.
class DataTransferWindowTest : public menu_test::MenuFixture {
protected:
    void SetUp() override {
        // The process id and test name keep tests running side by side out of each other's data;
        // clearing the folder first means no code has been issued yet.
        folder = std::filesystem::temp_directory_path() /
                 ("marquet-menu-transfer-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        marquet_backend::BackendOptions options;
        // Port 0 lets the system pick a free one, so the address is known only after Start and is
        // read from Origin().
        options.port = 0;
        options.dataFolder = folder.string();
        options.log = false;
        // The clock is read through an atomic because the service may ask for the time from a
        // thread other than the test's.
        options.nowMs = [this] { return serviceNow.load(); };
        service = std::make_unique<marquet_backend::BackendService>(options);
        ASSERT_TRUE(service->Start());
        MenuFixture::SetUp();
        Device();
    }
    void TearDown() override {
        // The runtime goes first, while the service it talks to still exists, and the folder last,
        // once the service no longer uses it.
        rt.reset();
        service.reset();
        std::filesystem::remove_all(folder);
    }
    // The device shown now logged in, on the menu, the transfer window open.
    void Device() {
        // The backend takes the device's time as it is at this moment and keeps it until the next
        // device starts; it does not advance with the frames.
        serviceNow = rt->clock().UtcNow().ToUnixMilliseconds();
        // Login goes to the origin set here, so the origin has to be in place first.
        MarquetServerSystem::Instance().SetOrigin(service->Origin());
        ASSERT_TRUE(Wait(MarquetServerSystem::Instance().Login({})));
        ShowMenu();
        Tap(subMenu()->supportButton());
        SupportWindow* support = OpenedWindow<SupportWindow>();
        ASSERT_NE(support, nullptr);
        Tap(support->dataTransferButton());
        window = OpenedWindow<DataTransferWindow>();
        ASSERT_NE(window, nullptr);
    }
    // Another device: a fresh data folder and run.
    void NewDevice() {
        // Reset before the new runtime is made: assigning alone would build the second one while
        // the first was still alive.
        rt.reset();
        rt = std::make_unique<engine::testing::TestRuntime>();
        Boot();
        Korvane::Scripts::Scenes::Common::Event::StoryTemplates::Register();
        Device();
    }
    // Returns false if the task is still pending at the time limit; the short circuit then keeps
    // GetResult from being called on it. The result type has to convert to bool.
    template <class T>
    bool Wait(engine::Task<T> task) {
        StepWhile([&] { return !task.IsCompleted(); });
        return task.IsCompleted() && std::move(task).GetResult();
    }
    // Steps with real time passing, for the loopback backend.
    template <class Pred>
    void StepWhile(Pred pred) {
        // The limit of 20 seconds is real time, while each pass advances the game by 1/60 second.
        // Running out is not reported, so callers have to check their condition again. The yield
        // gives the backend's threads a chance to run.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pred() && std::chrono::steady_clock::now() < limit) {
            rt->Step(1, 1.0 / 60);
            std::this_thread::yield();
        }
    }
    // The message the flow shows, once its dialog has opened.
    MessageWindow* Dialog() {
        MessageWindow* dialog = nullptr;
        StepWhile([&] {
            dialog = Find<MessageWindow>();
            return !(dialog && dialog->windowController()->IsOpened());
        });
        // Checked once more because StepWhile also ends on its time limit; a dialog that is only
        // half open counts as none.
        return dialog && dialog->windowController()->IsOpened() ? dialog : nullptr;
    }
    std::string Answer(MessageWindow* dialog, Korvane::Scripts::UI::CustomButton* button) {
        // The text is copied before the tap, as the dialog may be gone once it has been answered.
        std::string text = dialog->messageLabel()->text();
        Tap(button);
        Step(20);
        return text;
    }
    void TypeCode(const std::string& code) {
        // Tapped only when the field lacks focus, so an active input is left as it is.
        if (!window->inputField()->isFocused()) Tap(window->inputField());
        Type(code);
    }
    static std::string Term(const char* key) { return Korvane::StringExtensions::Localized(key); }

    std::atomic<std::int64_t> serviceNow{0};
    std::filesystem::path folder;
    std::unique_ptr<marquet_backend::BackendService> service;
    // Points into the current runtime, so Device has to set it again after each swap.
    DataTransferWindow* window = nullptr;
};

TEST_F(DataTransferWindowTest, UploadTwiceThenDeclineThenTakeOverOnAnotherDevice) {
    Save::Config().SetLanguage(Language::English);
    const std::string idA = Save::Config().GetUserId();
    Save::Log().SetQuestCount(3);
    Tap(window->uploadButton());
    MessageWindow* uploaded = Dialog();
    ASSERT_NE(uploaded, nullptr);
    // The code is read from the save and then looked for in the message, which ties what the
    // player is told to what was recorded.
    const std::string code = std::get<0>(Save::Log().GetLastUploadedBackupData());
    ASSERT_EQ(code.size(), 6u);
    EXPECT_NE(Answer(uploaded, uploaded->okButton()).find(code), std::string::npos);
    EXPECT_FALSE(window->connectingScreen()->activeSelf());

    // A second upload keeps the code and carries the game as it is now.
    Save::Log().SetQuestCount(5);
    Tap(window->uploadButton());
    MessageWindow* again = Dialog();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(Answer(again, again->okButton()).find(code), std::string::npos);
    EXPECT_EQ(std::get<0>(Save::Log().GetLastUploadedBackupData()), code);

    NewDevice();
    Save::Config().SetLanguage(Language::English);
    const std::string idB = Save::Config().GetUserId();
    // The take-over is later recognised by the id changing from B to A, which would prove nothing
    // if the two were equal.
    ASSERT_NE(idA, idB);
    EXPECT_FALSE(window->downloadButton()->IsEnabled());
    TypeCode(code);
    ASSERT_EQ(window->currentPasscode(), code);
    ASSERT_TRUE(window->downloadButton()->IsEnabled());

    // Declined: nothing used up, nothing changed.
    Tap(window->downloadButton());
    MessageWindow* confirm = Dialog();
    ASSERT_NE(confirm, nullptr);
    Answer(confirm, confirm->cancelButton());
    EXPECT_EQ(Save::Config().GetUserId(), idB);
    EXPECT_EQ(Save::Log().GetQuestCount(), 0);

    // Accepted: the game of device A, its upload record dropped, the login id replaced; the
    // restart goes to the splash.
    Tap(window->downloadButton());
    confirm = Dialog();
    ASSERT_NE(confirm, nullptr);
    Answer(confirm, confirm->actionButton());
    MessageWindow* reboot = Dialog();
    ASSERT_NE(reboot, nullptr);
    EXPECT_EQ(reboot->messageLabel()->text(), Term("DataTransferWindow/Reboot"));
    // Already written and loaded before the player answers: a pause now keeps the new game.
    EXPECT_EQ(Save::Config().GetUserId(), idA);
    // The value 5 comes from the second upload; 3 would mean that the backend had kept the first
    // one under the same code.
    EXPECT_EQ(Save::Log().GetQuestCount(), 5);
    EXPECT_EQ(std::get<0>(Save::Log().GetLastUploadedBackupData()), "");
    // The id is also held in the preferences, outside the save, and both places have to agree
    // after the take-over.
    EXPECT_EQ(engine::Preferences().GetString("userId"), idA);
    Answer(reboot, reboot->okButton());
    EXPECT_TRUE(StepUntilShown("SplashScene", 600));
    EXPECT_EQ(Find<SupportWindow>(), nullptr);
    EXPECT_TRUE(rt->errors().empty());
}

// Whatever fails, one message, the cover down, nothing consumed: a code that was never issued,
// a code that is no code, the service gone.
TEST_F(DataTransferWindowTest, FailuresShowOneMessageAndLeaveTheCoverDown) {
    Save::Config().SetLanguage(Language::English);
    struct Case {
        const char* what;
        std::string code;
        bool serviceDown;
        const char* key;
    };
    for (const Case& c : std::vector<Case>{
             {"unknown code", "ABCDEF", false, "DataTransferWindow/DownloadFailed"},
             {"not a code", "ABCDE0", false, "DataTransferWindow/DownloadFailed"},
             {"service down", "ABCDEF", true, "DataTransferWindow/DownloadFailed"},
         }) {
        SCOPED_TRACE(c.what);
        // This case comes last because the origin is not put back; the upload after the loop
        // relies on the service still being out of reach.
        if (c.serviceDown) MarquetServerSystem::Instance().SetOrigin("http://127.0.0.1:1");
        // With an earlier code left in the field, the limit of six characters would keep the new
        // one out.
        window->inputField()->SetText("");
        TypeCode(c.code);
        // The tap has to work for "ABCDE0" too: six characters enable the button even though the
        // code cannot be sent, and the refusal comes as a message.
        Tap(window->downloadButton());
        MessageWindow* failed = Dialog();
        ASSERT_NE(failed, nullptr);
        // Checked while the message is still open, so the cover has to be down before the player
        // answers.
        EXPECT_FALSE(window->connectingScreen()->activeSelf());
        EXPECT_EQ(Answer(failed, failed->okButton()), Term(c.key));
        EXPECT_EQ(Find<MessageWindow>(), nullptr);
    }
    // An upload with the service gone.
    Tap(window->uploadButton());
    MessageWindow* failed = Dialog();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(Answer(failed, failed->okButton()), Term("DataTransferWindow/UploadFailed"));
    EXPECT_FALSE(window->connectingScreen()->activeSelf());
}

// The support window quotes the support id, never the login id, and the version.
TEST_F(DataTransferWindowTest, SupportShowsTheSupportIdAndVersion) {
    // The support window is still there beneath the transfer window, since Device opened the one
    // from the other.
    SupportWindow* support = Find<SupportWindow>();
    ASSERT_NE(support, nullptr);
    const std::string id = Save::Config().GetUserId();
    EXPECT_EQ(support->userIdLabel()->text(), "ID: " + Korvane::Marquet::Support::SupportFormUtility::SupportId(id));
    // The first check would still pass if SupportId returned the login id unchanged; this one
    // rules that out.
    EXPECT_EQ(support->userIdLabel()->text().find(id), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix "v" without fixing the number after it.
    EXPECT_EQ(support->versionLabel()->text().rfind("v", 0), 0u);
}

} // namespace
