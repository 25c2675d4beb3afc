#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::audio {

class MusicSettings;
class SoundSettings;

// Binds, in this order: the music settings, the sound settings, ISoundService to one SoundService and
// IMusicService to one MusicService, each built with its settings on first use.
class AudioInstaller : public platform::Cloneable<AudioInstaller>, public platform::Installer {
  public:
    platform::Ref<MusicSettings> musicSettings;
    platform::Ref<SoundSettings> soundSettings;

    void InstallBindings(platform::DiContainer& container) override;
    void RemapReferences(const platform::ObjectRemap& remap) override {
        remap.Remap(musicSettings);
        remap.Remap(soundSettings);
    }
    std::string TypeName() const override { return "AudioInstaller"; }
};

}  // namespace core::audio
