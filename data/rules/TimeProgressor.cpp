/*
 * Calls SaveUtility::ProgressTime from a repeating timer and on each return from a pause.
 */
#include "data/rules/TimeProgressor.h"

#include <cstdint>

#include "data/rules/SaveUtility.h"
#include "engine/rx/Timers.h"

namespace Korvane::Scripts::Scenes::Main {

void TimeProgressor::Awake() {
    // AddTo ties the timer to this component, so the ticks end with it.
    engine::Timer(0.0, _interval).Subscribe([](const int64_t&) { SaveUtility::ProgressTime(); }).AddTo(this);
}

void TimeProgressor::OnApplicationPause(bool paused) {
    // The stored stamp lets this one call cover the time spent paused.
    if (!paused) SaveUtility::ProgressTime();
}

} // namespace Korvane::Scripts::Scenes::Main
