/*
 * Looks the mixer group and clips up by name on waking.
 */
#include "core/audio/SoundSettings.h"

#include "core/audio/AudioNames.h"

namespace core::audio {

void SoundSettings::Awake() { ResolveAudioNames(*this, mixerName, clipNames, mixer, clips); }

}  // namespace core::audio
