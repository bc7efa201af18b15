/*
 * Turns each accepted audio call into an Event appended to _events, and keeps the current music's
 * state in fields beside that log. Music and effects draw ids from one counter that starts at 1,
 * so 0 can stand for no music. Calls about music take effect only for the current id; a stale one
 * changes neither state nor log.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

uint64_t RecordingAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  // Playing over existing music logs no StopMusic; the old id merely stops matching, so later
  // calls with it are ignored.
  _music = _nextId++;
  _musicClip = clip.name();
  _musicVolume = volume;
  _musicLoop = loop;
  _musicPaused = false;
  _events.push_back({Kind::PlayMusic, _music, clip.name(), clip.address(), volume, 1, loop});
  return _music;
}

void RecordingAudioBackend::StopMusic(uint64_t music) {
  if (music == 0 || music != _music) return;
  // Logged before the clear below, so the event still carries the clip name.
  _events.push_back({Kind::StopMusic, music, _musicClip, {}, 0, 1, false});
  _music = 0;
  _musicClip.clear();
  _musicPaused = false;
}

void RecordingAudioBackend::SetMusicVolume(uint64_t music, float volume) {
  if (music == 0 || music != _music) return;
  _musicVolume = volume;
  _events.push_back({Kind::SetMusicVolume, music, _musicClip, {}, volume, 1, false});
}

void RecordingAudioBackend::PauseMusic(uint64_t music) {
  if (music == 0 || music != _music) return;
  _musicPaused = true;
  _events.push_back({Kind::PauseMusic, music, _musicClip, {}, _musicVolume, 1, false});
}

void RecordingAudioBackend::ResumeMusic(uint64_t music) {
  if (music == 0 || music != _music) return;
  _musicPaused = false;
  _events.push_back({Kind::ResumeMusic, music, _musicClip, {}, _musicVolume, 1, false});
}

uint64_t RecordingAudioBackend::PlayEffect(const AudioClip& clip, float volume, float pitch) {
  const uint64_t id = _nextId++;
  _events.push_back({Kind::PlayEffect, id, clip.name(), clip.address(), volume, pitch, false});
  return id;
}

void RecordingAudioBackend::StopEffect(uint64_t effect) {
  // Effects aren't tracked, so any nonzero id is logged, even one already stopped.
  if (effect == 0) return;
  _events.push_back({Kind::StopEffect, effect, {}, {}, 0, 1, false});
}

void RecordingAudioBackend::PauseAll() {
  _allPaused = true;
  _events.push_back({Kind::PauseAll, 0, {}, {}, 0, 1, false});
}

void RecordingAudioBackend::ResumeAll() {
  _allPaused = false;
  _events.push_back({Kind::ResumeAll, 0, {}, {}, 0, 1, false});
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::effects() const {
  std::vector<Event> out;
  for (const auto& e : _events) {
    if (e.kind == Kind::PlayEffect) out.push_back(e);
  }
  return out;
}

}  // namespace engine
