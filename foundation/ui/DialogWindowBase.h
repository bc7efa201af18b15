#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::UI {

// What the two modal dialogs share: a message, an OK button or a cancel and an action button, and
// the wait for the first of them once the open has ended.
class DialogWindowBase : public CustomMonoBehaviour {
public:
    DialogWindowBase() = default;
    DialogWindowBase(const DialogWindowBase&) = default;

    // Cancel and action shown with these labels, OK hidden.
    void EnableAction(const std::string& actionText, const std::string& cancelText);
    // OK shown, cancel and action hidden: how a dialog starts.
    void DisableAction();

    WindowController* windowController() const { return _windowController.get(); }
    engine::Label* messageLabel() const { return _messageLabel.get(); }
    CustomButton* okButton() const { return _okButton.get(); }
    CustomButton* cancelButton() const { return _cancelButton.get(); }
    CustomButton* actionButton() const { return _actionButton.get(); }

    // Template fields.
    void SetParts(engine::Label* message, CustomButton* ok, CustomButton* cancel, CustomButton* action,
                  engine::Label* actionLabel, engine::Label* cancelLabel);

protected:
    void Awake() override;

    // 0 for OK, 1 for cancel, 2 for action. The close is begun, not awaited. When `token` is
    // cancelled while the dialog waits, or the dialog is destroyed, the dialog is taken down at
    // once, silently, and the wait ends with OperationCanceledException.
    static engine::Task<int> OpenAndWait(engine::Ref<DialogWindowBase> self, std::string message,
                                         engine::CancellationToken token);

private:
    engine::Ref<engine::Label> _messageLabel;
    engine::Ref<CustomButton> _okButton;
    engine::Ref<CustomButton> _cancelButton;
    engine::Ref<CustomButton> _actionButton;
    engine::Ref<engine::Label> _actionButtonLabel;
    engine::Ref<engine::Label> _cancelButtonLabel;
    engine::Ref<WindowController> _windowController;
};

} // namespace Korvane::Scripts::UI
