/*
 * Looks the mixer group and songs up by name on waking.
 */
#include "core/audio/MusicSettings.h"

#include "core/audio/AudioNames.h"

namespace core::audio {

void MusicSettings::Awake() { ResolveAudioNames(*this, mixerName, songNames, mixer, songs); }

}  // namespace core::audio
