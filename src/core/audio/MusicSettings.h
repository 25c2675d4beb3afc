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

// Scene settings of the music: the mixer group whose mixer exposes "MusicVolume", the one player, and
// the play list in order.
class MusicSettings : public platform::Cloneable<MusicSettings> {
  public:
    platform::audio::AudioMixerGroupPtr mixer;
    platform::Ref<platform::audio::AudioSource> player;
    std::vector<platform::audio::AudioClipPtr> songs;

    // Authored names, looked up in the engine's audio library when the settings wake; entries found
    // replace `mixer` and `songs`.
    std::string mixerName;
    std::vector<std::string> songNames;

    static constexpr std::string_view kTypeName = "MusicSettings";
    template <class V>
    void Describe(V& v) {
        v("mixer", mixerName);
        v("player", player);
        v("songs", songNames);
    }

  protected:
    void Awake() override;
};

}  // namespace core::audio
