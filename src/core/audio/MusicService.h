#pragma once

#include <memory>

#include "core/audio/IMusicService.h"
#include "core/audio/MusicSettings.h"
#include "core/audio/VolumeChannel.h"
#include "platform/tween/Sequence.h"

namespace platform {
class IPreferences;
class Random;
namespace tween {
class TweenManager;
}
}  // namespace platform

namespace core::audio {

// The play list on the music player, at the volume saved under "MusicVolume". Each song is followed, one
// clip length after it started, by the next of the list (the first after the last), cross-fading over
// 1 s when the player still plays. The timers and fades are tweens of the engine's tween manager, so they
// advance with the frame time; without one, songs play without fades or follow-ups.
class MusicService : public IMusicService, public std::enable_shared_from_this<MusicService> {
  public:
    static constexpr const char* VOLUME_ATTRIBUTE = "MusicVolume";

    // Starts at a random index of the play list (the first song played is the one after it) and applies
    // the saved volume.
    MusicService(platform::Ref<MusicSettings> settings, std::shared_ptr<platform::IPreferences> preferences,
                 platform::Random& random, platform::tween::TweenManager* tweens);
    ~MusicService() override;
    MusicService(const MusicService&) = delete;
    MusicService& operator=(const MusicService&) = delete;

    bool IsMuted() const override { return SavedVolume() <= 0; }
    void SetIsMuted(bool muted) override;
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override { volume_ = channel_.Apply(volume); }
    void PlayMusic() override { PlayNextSong(); }
    void PlayMusicOneShot(const platform::audio::AudioClipPtr& song) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;

    [[nodiscard]] float SavedVolume() const { return channel_.SavedVolume(); }
    void SetSavedVolume(float volume) { channel_.SetSavedVolume(volume); }
    [[nodiscard]] int songIndex() const { return songIndex_; }

    [[nodiscard]] int SelectNextSongIndex() const;
    void PlayNextSong();
    void CrossFadeToSong(const platform::audio::AudioClipPtr& song);
    void PlaySong(const platform::audio::AudioClipPtr& song);
    void ScheduleLoop(float duration);
    void CancelLoopSchedule();
    void PauseLoopScheduling();
    void ResumeLoopScheduling();
    void OnSongFinished() { PlayNextSong(); }
    // Volume driven from 1 to 0 (out) or 0 to 1 (in) over `duration`, whatever it is now.
    platform::tween::TweenPtr FadeIn(float duration);
    platform::tween::TweenPtr FadeOut(float duration);

  private:
    platform::tween::TweenPtr Fade(float from, float to, float duration);
    void CrossFade(const platform::audio::AudioClipPtr& song, bool logged);

    platform::Ref<MusicSettings> settings_;
    platform::tween::TweenManager* tweens_;  // the engine's, which outlives its services
    VolumeChannel channel_;
    float volume_ = 0;
    int songIndex_ = 0;
    platform::tween::SequencePtr loopSequence_;
};

}  // namespace core::audio
