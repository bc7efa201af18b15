#pragma once

#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/TweenCancelBehaviour.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Waits until the tween completes or dies. A tween killed by anyone else ends the wait normally, as
// does a tween that is already gone. When `token` is cancelled (or already is) the tween is killed
// where it stands or completed, per `onCancel`, and the wait throws OperationCanceledException.
// A tween inside a sequence belongs to the sequence: cancelling only ends the wait.
Task<> AwaitTween(const TweenHandle& tween, CancellationToken token = {},
                  TweenCancelBehaviour onCancel = TweenCancelBehaviour::Kill);

}  // namespace engine
