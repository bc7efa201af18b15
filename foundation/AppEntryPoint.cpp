/*
 * Loads the save first, then picks the frame rate from its power-saving flag, so the loaded
 * setting is the one that decides the rate.
 */
#include "foundation/AppEntryPoint.h"

#include "data/save/Save.h"
#include "foundation/FrameRateSetter.h"

namespace Korvane::Scripts::Scenes {

void AppEntryPoint::Entry() {
    using SaveData::Save;
    using Utility::FrameRateSetter;
    Save::DoLoad();
    FrameRateSetter::SetBaseFrameRate(Save::Config().GetPowerSaving() ? FrameRateSetter::Rate::Low
                                                                      : FrameRateSetter::Rate::High);
}

} // namespace Korvane::Scripts::Scenes
