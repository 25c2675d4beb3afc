#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::audio {
class MusicSettings;
class SoundSettings;
}  // namespace core::audio

namespace core::wiring {

// Binds, in this order: the music settings, the sound settings, ISoundService to one SoundService and
// IMusicService to one MusicService, each built with its settings on first use.
class AudioInstaller : public platform::Cloneable<AudioInstaller>, public platform::Installer {
  public:
    platform::Ref<audio::MusicSettings> musicSettings;
    platform::Ref<audio::SoundSettings> soundSettings;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "AudioInstaller";
    template <class V>
    void Describe(V& v) {
        v("musicSettings", musicSettings);
        v("soundSettings", soundSettings);
    }
};

}  // namespace core::wiring
