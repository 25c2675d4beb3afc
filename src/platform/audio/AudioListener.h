#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"

namespace platform::audio {

// Where sounds are heard from: its object's position. Without a sound device nothing is heard; code that
// places the listener (a camera following the ground) moves its object.
class AudioListener : public Cloneable<AudioListener> {
  public:
    static constexpr std::string_view kTypeName = "AudioListener";
    template <class V>
    void Describe(V&) {}
};

}  // namespace platform::audio
