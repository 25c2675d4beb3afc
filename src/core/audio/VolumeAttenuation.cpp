/*
 * Turns a linear volume into a logarithmic mixer level.
 */
#include "core/audio/VolumeAttenuation.h"

#include <algorithm>
#include <cmath>

namespace core::audio {

float ConvertVolumeToAttenuation(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // The 0.001 keeps the logarithm finite at 0; 0.5 gives about -13.84.
    return 20.0f * std::log(clamped * 0.999f + 0.001f);
}

}  // namespace core::audio
