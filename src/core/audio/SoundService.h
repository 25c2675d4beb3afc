#pragma once

#include <memory>
#include <string>

#include "core/audio/ISoundService.h"
#include "core/audio/SoundSettings.h"
#include "core/audio/VolumeChannel.h"

namespace platform {
class IPreferences;
}

namespace core::audio {

// Named one-shot effects on the effects player, at the volume saved under "EffectsVolume".
class SoundService : public ISoundService {
  public:
    static constexpr const char* VOLUME_ATTRIBUTE = "EffectsVolume";

    // Applies the saved volume at once.
    SoundService(platform::Ref<SoundSettings> settings, std::shared_ptr<platform::IPreferences> preferences);

    bool IsMuted() const override { return SavedVolume() <= 0; }
    void SetIsMuted(bool muted) override;
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = channel_.Apply(volume); }
    void PlaySound(const std::string& soundName) override;

    [[nodiscard]] float SavedVolume() const { return channel_.SavedVolume(); }
    void SetSavedVolume(float volume) { channel_.SetSavedVolume(volume); }

    // The first clip of exactly that name, or none.
    [[nodiscard]] platform::audio::AudioClipPtr FindClip(const std::string& name) const;
    // The mixer parameter for `volume`, without the mute gate and without storing it.
    void SetSoundsVolume(float volume) { channel_.SetAttenuationOf(volume); }
    static float ConvertAttenuationToVolume(float attenuation) {
        return (attenuation + 0.8f) * (attenuation + 0.8f);
    }

  private:
    platform::Ref<SoundSettings> settings_;
    VolumeChannel channel_;
    float volume_ = 0;
};

}  // namespace core::audio
