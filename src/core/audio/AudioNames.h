#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace platform {
class Component;
}

namespace core::audio {

// Looks authored mixer-group and clip names up in the audio library of `owner`'s engine. Names that are
// empty are skipped; unknown ones are logged and skipped. Without names the given values stay.
void ResolveAudioNames(const platform::Component& owner, const std::string& mixerName,
                       const std::vector<std::string>& clipNames, platform::audio::AudioMixerGroupPtr& mixer,
                       std::vector<platform::audio::AudioClipPtr>& clips);

// One clip by name; none (logged) when unknown.
platform::audio::AudioClipPtr ResolveClip(const platform::Component& owner, const std::string& name);

}  // namespace core::audio
