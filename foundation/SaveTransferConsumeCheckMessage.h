#pragma once

namespace Korvane::Scripts::Scenes::Main {

// Asks the transfer lock to check whether the uploaded save was taken over elsewhere.
struct SaveTransferConsumeCheckMessage {};

} // namespace Korvane::Scripts::Scenes::Main
