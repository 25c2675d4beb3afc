#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/objects/Cloneable.h"

namespace core::audio {

class IMusicService;

// Starts the music once when it starts: its own song when useCustomSong, else the play list.
class PlayMusic : public platform::Cloneable<PlayMusic> {
  public:
    bool useCustomSong = false;
    platform::audio::AudioClipPtr song;
    // An authored clip name, looked up when the component starts without a song.
    std::string songName;
    std::shared_ptr<IMusicService> musicService;

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "PlayMusic";
    template <class V>
    void Describe(V& v) {
        v("useCustomSong", useCustomSong);
        v("song", songName);
    }

  protected:
    void Start() override;
};

}  // namespace core::audio
