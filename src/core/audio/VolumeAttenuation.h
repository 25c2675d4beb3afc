#pragma once

namespace core::audio {

// Mixer attenuation in decibels for a volume: 20 x ln(clamp(volume, 0, 1) x 0.999 + 0.001), so 1 (or
// more) gives 0 dB and 0 (or less) about -138.16 dB.
float ConvertVolumeToAttenuation(float volume);

}  // namespace core::audio
