/*
 * Gives the game one front for sound: ids are turned into clip names and passed to the
 * AudioManager, which drives the players. Create assembles the stack on an inactive root;
 * activating it runs Awake, which either claims the run's slot and applies the saved volumes or
 * destroys the new stack. OnDestroy frees the slot. Calls made while no AudioManager is set play
 * nothing, though unknown ids are still reported.
 */
#include "foundation/audio/MarquetAudioManager.h"

#include <cstdio>
#include <string_view>

#include "data/save/Save.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/BgmExtension.h"
#include "foundation/audio/SeExtension.h"

namespace Korvane::Scripts::Scenes::Common::Audio {

namespace {

// Per run, so every test starts without a manager.
struct InstanceSlot : engine::EngineService {
    engine::Ref<MarquetAudioManager> instance;
};

// Returns the slot itself, not a copy, so Awake and OnDestroy register and unregister by assigning
// to it.
engine::Ref<MarquetAudioManager>& Slot() { return engine::Engine::Current().Service<InstanceSlot>().instance; }

template <class Player>
Player* AddPlayer(engine::GameObject* root, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, root->transform());
    auto* source = go->AddComponent<engine::AudioSource>();
    auto* player = go->AddComponent<Player>();
    player->SetAudioSource(source);
    return player;
}

} // namespace

MarquetAudioManager* MarquetAudioManager::Instance() { return Slot().get(); }

MarquetAudioManager* MarquetAudioManager::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("AudioManager", parent);
    // Wired up before it wakes, so the saved volumes reach the players.
    root->SetActive(false);
    auto* manager = root->AddComponent<Utility::AudioManager>();
    manager->SetPlayers(AddPlayer<Utility::BgmPlayer>(root, "Bgm"), AddPlayer<Utility::SePlayer>(root, "Se"));
    auto* front = root->AddComponent<MarquetAudioManager>();
    front->SetAudioManager(manager);
    root->SetActive(true);
    // Not `front`: if a manager was alive already, Awake has destroyed the new root and the slot
    // still holds the older one.
    return Instance();
}

void MarquetAudioManager::Awake() {
    engine::Ref<MarquetAudioManager>& slot = Slot();
    if (slot && slot.get() != this && slot->IsAlive()) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    slot = this;
    auto& config = SaveData::Save::Config();
    SetBgmMasterVolume(config.GetBgmVolume());
    SetSeMasterVolume(config.GetSeVolume());
}

void MarquetAudioManager::OnDestroy() {
    engine::Ref<MarquetAudioManager>& slot = Slot();
    // A rejected duplicate is destroyed too, and must not unregister the living manager.
    if (slot.get() == this) slot = nullptr;
}

void MarquetAudioManager::TellUnknown(Bgm bgm) {
    // Bgm::None passes here, as its name is "none" and not empty.
    if (!BgmExtension::GetName(bgm).empty()) return;
    // emplace gives true for a first insertion, so an id is told once. The letter keeps the two
    // kinds apart: 99 as music and 99 as an effect are separate entries.
    if (_toldUnknown.emplace('b', static_cast<int>(bgm)).second)
        std::fprintf(stderr, "audio: no music with id %d\n", static_cast<int>(bgm));
}

void MarquetAudioManager::TellUnknown(Se se) {
    if (se == Se::None || !SeExtension::GetName(se).empty()) return;
    if (_toldUnknown.emplace('s', static_cast<int>(se)).second)
        std::fprintf(stderr, "audio: no effect with id %d\n", static_cast<int>(se));
}

void MarquetAudioManager::PlayBgm(Bgm bgm, float volume, float fadeDuration, bool loop) {
    TellUnknown(bgm);
    if (!(fadeDuration > 0)) {
        if (auto* manager = _audioManager.get()) manager->PlayBgm(BgmExtension::GetName(bgm), volume, 0, loop);
        return;
    }
    // Runs detached, so PlayBgm returns while the old music is still fading.
    FadePlayBgm(bgm, volume, fadeDuration, loop).Forget();
}

engine::Task<> MarquetAudioManager::FadePlayBgm(Bgm bgm, float volume, float fadeDuration, bool loop) {
    // PlayBgm has done this already on its way here, but FadePlayBgm can also be called directly;
    // the set keeps the report from doubling.
    TellUnknown(bgm);
    // Nothing of this object is touched after the wait: the wait belongs to no object.
    engine::Ref<Utility::AudioManager> manager = _audioManager;
    if (manager) manager->StopBgm(fadeDuration);
    if (fadeDuration > 0) co_await engine::Delay(fadeDuration);
    // With a fadeDuration of 2, the old music fades for 2 s, and after that wait the new one
    // starts straight at `volume`, as 0 is passed for its fade.
    if (manager) manager->PlayBgm(BgmExtension::GetName(bgm), volume, 0, loop);
}

void MarquetAudioManager::StopBgm(float fadeDuration) {
    if (auto* manager = _audioManager.get()) manager->StopBgm(fadeDuration);
}

void MarquetAudioManager::PauseBgm() {
    if (auto* manager = _audioManager.get()) manager->PauseBgm();
}

void MarquetAudioManager::ResumeBgm() {
    if (auto* manager = _audioManager.get()) manager->ResumeBgm();
}

void MarquetAudioManager::ChangeBgmVolume(float volume) {
    if (auto* manager = _audioManager.get()) manager->ChangeBgmVolume(volume);
}

void MarquetAudioManager::SetBgmMasterVolume(float volume) {
    if (auto* manager = _audioManager.get()) manager->SetBgmMasterVolume(volume);
}

void MarquetAudioManager::SetSeMasterVolume(float volume) {
    if (auto* manager = _audioManager.get()) manager->SetSeMasterVolume(volume);
}

void MarquetAudioManager::PlaySe(Se se, float volume, float pitch) {
    TellUnknown(se);
    if (auto* manager = _audioManager.get()) manager->PlaySe(SeExtension::GetName(se), volume, pitch);
}

void MarquetAudioManager::StopSe() {
    if (auto* manager = _audioManager.get()) manager->StopSe();
}

} // namespace Korvane::Scripts::Scenes::Common::Audio
