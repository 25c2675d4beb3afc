/*
 * Reads and writes mixer parameters by name, reaching only those that Expose has already put in
 * the shared map.
 */
#include "platform/audio/AudioMixer.h"

namespace platform::audio {

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto found = parameters_.find(parameter);
    // For an unknown name, value keeps what the caller had in it.
    if (found == parameters_.end()) return false;
    value = found->second;
    return true;
}

}  // namespace platform::audio
