/*
 * On entry, starts the subclass's music and marks its tab as current, skipping either step when
 * the audio manager or tab bar has no instance.
 */
#include "foundation/standin/StandInSceneManager.h"

#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/tabbar/SceneTabBar.h"

namespace Korvane::Scripts::Scenes::Common {

void StandInSceneManager::OnEnter() {
    if (auto* audio = Audio::MarquetAudioManager::Instance()) audio->PlayBgm(Music(), 1, MusicFade(), true);
    if (auto* bar = Main::SceneTabBar::Instance()) bar->SetCurrentScene(Scene());
}

} // namespace Korvane::Scripts::Scenes::Common
