#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"

namespace platform {
class IPreferences;
}

namespace core::audio {

// One volume of the game: a float in the preferences and an exposed mixer parameter, both under the
// same key. Applying a volume goes through the mute gate: while the saved volume is 0 or less, every
// volume applied is 0.
class VolumeChannel {
  public:
    VolumeChannel(std::string key, std::shared_ptr<platform::IPreferences> preferences,
                  platform::audio::AudioMixerGroupPtr mixer);

    const std::string& key() const { return key_; }

    // The saved float, 1 when the key is absent (or there is no store).
    [[nodiscard]] float SavedVolume() const;
    void SetSavedVolume(float volume);

    // Sets the parameter to the attenuation of the gated volume and answers the gated volume.
    float Apply(float volume) const;
    // Sets the parameter to the attenuation of `volume`, without the gate.
    void SetAttenuationOf(float volume) const;

  private:
    std::string key_;
    std::shared_ptr<platform::IPreferences> preferences_;
    platform::audio::AudioMixerGroupPtr mixer_;
};

}  // namespace core::audio
