#pragma once

#include "platform/audio/AudioClip.h"

namespace core::audio {

// Music on one player: a play list chained by clip length, with a one-second cross-fade between songs.
class IMusicService {
  public:
    virtual ~IMusicService() = default;

    // True when the saved music volume is 0 or less.
    [[nodiscard]] virtual bool IsMuted() const = 0;
    // Muting saves 0 and applies 0; unmuting saves 1 and applies 1.
    virtual void SetIsMuted(bool muted) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    // The next song of the play list, cross-fading when music plays.
    virtual void PlayMusic() = 0;
    // `song`, cross-fading when music plays, without moving the play list.
    virtual void PlayMusicOneShot(const platform::audio::AudioClipPtr& song) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
};

}  // namespace core::audio
