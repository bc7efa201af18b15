#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/InputField.h"
#include "foundation/LocalizedString.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/PointerDownTrigger.h"
#include "menu/windows/MenuWindow.h"

namespace Korvane::Scripts::Scenes::Menu {

// Moves the game to another device: the old device uploads its save and shows a pass code; the
// new one types the code, checks what it receives, confirms, and restarts as that game.
class DataTransferWindow : public MenuWindow {
public:
    static constexpr std::string_view AssetPath = "Prefabs/DataTransferWindow.prefab";
    static constexpr int MaxPasscodeLength = 6;

    DataTransferWindow() = default;
    DataTransferWindow(const DataTransferWindow& other) : MenuWindow(other) { CopyParts(other); }

    static DataTransferWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    engine::Observable<engine::Unit> OnOverwroteAsObservable() const { return _onOverwroteSubject.AsObservable(); }
    engine::Task<> Upload(engine::CancellationToken token);
    engine::Task<> Download(engine::CancellationToken token);
    void UpdateDownloadButton();
    void StartConnecting();
    void StopConnecting();

    // The field's text after the pass-code filter: upper case, at most six characters, no line
    // break; `previous` when the new text is refused.
    static std::string FilterPasscode(const std::string& text, const std::string& previous);
    // Six characters of the pass-code alphabet.
    static bool IsSendablePasscode(std::string_view passcode);
    // A time for the messages: local by the run's clock, in the language's usual form.
    static std::string FormatLocalTime(engine::DateTime utc, System::Language language);

    bool IsRunning() const { return _isRunning; }
    const std::string& currentPasscode() const { return _currentPasscode; }

    struct Parts {
        UI::CustomButton* uploadButton;
        UI::CustomButton* downloadButton;
        engine::InputField* inputField;
        UI::PointerDownTrigger* inputPress;
        engine::GameObject* connectingScreen;
    };
    void SetParts(const Parts& parts);
    UI::CustomButton* uploadButton() const { return _uploadButton.get(); }
    UI::CustomButton* downloadButton() const { return _downloadButton.get(); }
    engine::InputField* inputField() const { return _inputField.get(); }
    engine::GameObject* connectingScreen() const { return _connectingScreen.get(); }

protected:
    void Awake() override;

private:
    void CopyParts(const DataTransferWindow& other);
    void OnTextChanged(const std::string& text);
    void StartFlow(bool upload);
    static engine::Task<> UploadRoutine(engine::Ref<DataTransferWindow> self, engine::CancellationToken token);
    static engine::Task<> DownloadRoutine(engine::Ref<DataTransferWindow> self, engine::CancellationToken token);
    static engine::Task<> Guarded(engine::Ref<DataTransferWindow> self, bool upload, engine::CancellationToken token);
    static engine::Task<> ShowMessage(engine::Ref<DataTransferWindow> self, std::string key, std::string text,
                                      engine::CancellationToken token);

    engine::Ref<UI::CustomButton> _uploadButton;
    engine::Ref<UI::CustomButton> _downloadButton;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<UI::PointerDownTrigger> _inputPress;
    engine::Ref<engine::GameObject> _connectingScreen;
    std::string _currentPasscode;
    bool _isRunning = false;
    engine::Subject<engine::Unit> _onOverwroteSubject;
};

} // namespace Korvane::Scripts::Scenes::Menu
