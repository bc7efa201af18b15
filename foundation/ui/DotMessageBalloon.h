#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// The speech balloon over a customer: it pops in, holds 2 s, shrinks away and hides, ready for
// the next line. It is never destroyed by a show.
class DotMessageBalloon : public CustomMonoBehaviour {
public:
    static constexpr float PopDuration = 0.2f;
    static constexpr float HoldDuration = 2;
    static constexpr float ShrinkDuration = 0.1f;

    DotMessageBalloon() = default;
    DotMessageBalloon(const DotMessageBalloon&) = default;

    // A cancelled token completes the running pop or shrink; the hold ends at once and the show
    // ends with OperationCanceledException.
    engine::Task<> ShowAsync(std::string message, engine::CancellationToken token = {});
    void UpdateLabel(const std::string& message);

    // Template field.
    void SetMessageLabel(engine::Label* label) { _messageLabel = label; }

private:
    static engine::Task<> ShowRoutine(engine::Ref<DotMessageBalloon> self, std::string message,
                                      engine::CancellationToken token);

    engine::Ref<engine::Label> _messageLabel;
};

} // namespace Korvane::Scripts::Scenes::Common
