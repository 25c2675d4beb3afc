/*
 * Ties a stored volume to a mixer parameter of the same name. Saving and applying are separate
 * steps: SetSavedVolume leaves the mixer alone, so a new value reaches it only through a later
 * Apply or SetAttenuationOf.
 */
#include "core/audio/VolumeChannel.h"

#include "core/audio/VolumeAttenuation.h"
#include "platform/prefs/IPreferences.h"

namespace core::audio {

VolumeChannel::VolumeChannel(std::string key, std::shared_ptr<platform::IPreferences> preferences,
                             platform::audio::AudioMixerGroupPtr mixer)
    : key_(std::move(key)), preferences_(std::move(preferences)), mixer_(std::move(mixer)) {}

float VolumeChannel::SavedVolume() const {
    if (!preferences_ || !preferences_->HasKey(key_)) return 1;
    return preferences_->GetFloat(key_, 1);
}

void VolumeChannel::SetSavedVolume(float volume) {
    if (preferences_) preferences_->SetFloat(key_, volume);
}

float VolumeChannel::Apply(float volume) const {
    // The saved value is a switch, not a factor: with 0.3 saved, Apply(0.8) sets and returns 0.8.
    const float gated = SavedVolume() <= 0 ? 0.0f : volume;
    SetAttenuationOf(gated);
    return gated;
}

void VolumeChannel::SetAttenuationOf(float volume) const {
    // A mixer without the parameter ignores the set.
    if (mixer_ && mixer_->audioMixer)
        (void)mixer_->audioMixer->SetFloat(key_, ConvertVolumeToAttenuation(volume));
}

}  // namespace core::audio
