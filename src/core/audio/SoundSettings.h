#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::audio {

// Scene settings of the effects: the mixer group whose mixer exposes "EffectsVolume", the one player,
// and the clips, found by name.
class SoundSettings : public platform::Cloneable<SoundSettings> {
  public:
    platform::audio::AudioMixerGroupPtr mixer;
    platform::Ref<platform::audio::AudioSource> player;
    std::vector<platform::audio::AudioClipPtr> clips;

    // Authored names, looked up in the engine's audio library when the settings wake; entries found
    // replace `mixer` and `clips`.
    std::string mixerName;
    std::vector<std::string> clipNames;

    static constexpr std::string_view kTypeName = "SoundSettings";
    template <class V>
    void Describe(V& v) {
        v("mixer", mixerName);
        v("player", player);
        v("clips", clipNames);
    }

  protected:
    void Awake() override;
};

}  // namespace core::audio
