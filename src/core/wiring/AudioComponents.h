#pragma once

namespace platform {
class ComponentRegistry;
}

namespace core::wiring {

// Registers the audio scene components. Clips and mixer groups are named by text and looked up in the
// engine's audio library when the components wake:
//   AudioSource    "clip" (clip name), "mixer" (group name), "volume", "loop", "playOnAwake"
//   MusicSettings  "mixer" (group name), "player" (reference to an AudioSource), "songs" (clip names)
//   SoundSettings  "mixer", "player", "clips" (clip names)
//   PlayMusic      "useCustomSong", "song" (clip name)
//   AudioInstaller "musicSettings", "soundSettings" (references)
void RegisterAudioComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
