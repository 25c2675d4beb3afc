/*
 * Plays a list of songs on one player and keeps it going with a timer. PlayNextSong moves the
 * index and passes the song to CrossFade, which either calls PlaySong at once or fades out, calls
 * it and fades in. PlaySong starts the clip and sets a timer for its length, whose callback enters
 * PlayNextSong again. Tween callbacks hold the service weakly, so it must be owned by a shared_ptr
 * for them to have an effect.
 */
#include "core/audio/MusicService.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/values/Random.h"

namespace core::audio {

using platform::Log;
using platform::audio::AudioClipPtr;

// The parameter is moved into settings_, which is declared before channel_, so the mixer must be
// read through settings_. It is read only here, while the songs and the player are looked up in
// the settings at each use.
MusicService::MusicService(platform::Ref<MusicSettings> musicSettings,
                           std::shared_ptr<platform::IPreferences> preferences, platform::Random& random,
                           platform::tween::TweenManager* tweens)
    : settings_(std::move(musicSettings)),
      tweens_(tweens),
      channel_(VOLUME_ATTRIBUTE, std::move(preferences), settings_ ? settings_->mixer : nullptr) {
    const int count = settings_ ? static_cast<int>(settings_->songs.size()) : 0;
    songIndex_ = count > 0 ? random.Range(0, count) : 0;
    SetVolume(SavedVolume());
}

MusicService::~MusicService() {
    // The timer must not call back into a service that is gone.
    if (loopSequence_) loopSequence_->Kill();
}

// Unmuting goes to full volume; the level from before the mute is not kept.
void MusicService::SetIsMuted(bool muted) {
    SetSavedVolume(muted ? 0.0f : 1.0f);
    SetVolume(muted ? 0.0f : 1.0f);
}

int MusicService::SelectNextSongIndex() const {
    const int count = settings_ ? static_cast<int>(settings_->songs.size()) : 0;
    // With 3 songs, index 2 is followed by (2 + 1) % 3 = 0. Without songs the index just grows,
    // and the range check in PlayNextSong keeps it from being used.
    return count > 0 ? (songIndex_ + 1) % count : songIndex_ + 1;
}

void MusicService::PlayNextSong() {
    songIndex_ = SelectNextSongIndex();
    const int count = settings_ ? static_cast<int>(settings_->songs.size()) : 0;
    if (songIndex_ >= 0 && songIndex_ < count) CrossFadeToSong(settings_->songs[songIndex_]);
}

void MusicService::CrossFadeToSong(const AudioClipPtr& song) { CrossFade(song, true); }

void MusicService::PlayMusicOneShot(const AudioClipPtr& song) { CrossFade(song, false); }

void MusicService::CrossFade(const AudioClipPtr& song, bool logged) {
    const auto player = settings_ ? settings_->player.Get() : nullptr;
    if (!player || !player->isPlaying() || !tweens_) {
        PlaySong(song);
        return;
    }
    if (logged)
        Log::Info("#Audio# Music is already playing. Crossfading to play " + (song ? song->name() : ""));
    // A running cross-fade is left alone: a second one plays alongside it.
    auto sequence = tweens_->CreateSequence();
    // The steps run in turn: volume 1 to 0, the new song, volume 0 to 1. A null song is refused by
    // PlaySong, so the old one fades back in.
    sequence->Append(FadeOut(1));
    sequence->AppendCallback([weak = weak_from_this(), song] {
        if (const auto self = weak.lock()) self->PlaySong(song);
    });
    sequence->Append(FadeIn(1));
}

void MusicService::PlaySong(const AudioClipPtr& song) {
    if (!song) {
        Log::Error("#Audio# No song to play");
        return;
    }
    Log::Info("#Audio# Playing " + song->name());
    const float length = song->length();
    if (const auto player = settings_ ? settings_->player.Get() : nullptr) {
        player->clip = song;
        player->Play();
    } else {
        Log::Error("#Audio# The music settings have no player; " + song->name() + " is not heard");
    }
    SetVolume(1);
    ScheduleLoop(length);
}

void MusicService::ScheduleLoop(float duration) {
    // At most one timer is pending. When the timer's own callback led here, this kills the
    // sequence that is just running.
    CancelLoopSchedule();
    if (!tweens_) return;
    loopSequence_ = tweens_->CreateSequence();
    loopSequence_->AppendInterval(duration);
    loopSequence_->AppendCallback([weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->PlayNextSong();
    });
}

void MusicService::CancelLoopSchedule() {
    if (loopSequence_) loopSequence_->Kill();
    loopSequence_.reset();
}

void MusicService::PauseLoopScheduling() {
    if (loopSequence_) loopSequence_->Pause();
}

void MusicService::ResumeLoopScheduling() {
    if (loopSequence_) loopSequence_->Play();
}

void MusicService::PauseMusic() {
    if (const auto player = settings_ ? settings_->player.Get() : nullptr) player->Pause();
    // The timer must pause with the player, or the next song would start during the pause.
    PauseLoopScheduling();
}

void MusicService::ResumeMusic() {
    if (const auto player = settings_ ? settings_->player.Get() : nullptr) player->UnPause();
    ResumeLoopScheduling();
}

void MusicService::StopMusic() {
    if (const auto player = settings_ ? settings_->player.Get() : nullptr) player->Stop();
    CancelLoopSchedule();
}

platform::tween::TweenPtr MusicService::FadeIn(float duration) { return Fade(0, 1, duration); }

platform::tween::TweenPtr MusicService::FadeOut(float duration) { return Fade(1, 0, duration); }

platform::tween::TweenPtr MusicService::Fade(float from, float to, float duration) {
    if (!tweens_) return nullptr;
    // The getter returns `from` and not the current volume, so a fade starts at its fixed end.
    return tweens_->To<float>([from] { return from; },
                              [weak = weak_from_this()](const float& value) {
                                  if (const auto self = weak.lock()) self->SetVolume(value);
                              },
                              to, duration);
}

}  // namespace core::audio
