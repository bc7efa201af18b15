#pragma once

namespace engine {

// How the in-app review flow ended. Whether the player saw or used the dialog is never known.
enum class ReviewFlowResult { Completed, RequestFailed, LaunchFailed, StoreNotFound };

} // namespace engine
