#pragma once

#include <string>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/ui/DialogWindowBase.h"

namespace Korvane::Scripts::UI {

// The awaited forms of a dialog, each dialog with a Result type of its own. `Self` provides
// static Create(parent).
template <class Self>
class DialogWindow : public DialogWindowBase {
public:
    enum class Result : int { Ok = 0, Cancel = 1, Action = 2 };

    DialogWindow() = default;
    DialogWindow(const DialogWindow&) = default;

    // Shows the dialog as it is set up. See DialogWindowBase for a cancelled token.
    engine::Task<Result> Open(std::string message, engine::CancellationToken token = {}) {
        return Await(OpenAndWait(this, std::move(message), std::move(token)));
    }
    // One OK button: the result is Ok.
    static engine::Task<Result> Open(std::string message, engine::Transform* parent, engine::CancellationToken token) {
        return Self::Create(parent)->Open(std::move(message), std::move(token));
    }
    // A cancel and an action button with these labels: Cancel or Action.
    static engine::Task<Result> Open(std::string message, std::string actionText, std::string cancelText,
                                     engine::Transform* parent, engine::CancellationToken token) {
        Self* dialog = Self::Create(parent);
        dialog->EnableAction(actionText, cancelText);
        return dialog->Open(std::move(message), std::move(token));
    }

private:
    static engine::Task<Result> Await(engine::Task<int> wait) { co_return static_cast<Result>(co_await std::move(wait)); }
};

} // namespace Korvane::Scripts::UI
