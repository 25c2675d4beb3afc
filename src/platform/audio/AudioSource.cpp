/*
 * Runs playback as bookkeeping: flags and a clock that Update moves on. Inject has to run before
 * Awake for authored names to be found, since Awake looks them up in the injected library and then
 * may start playing. The main clip and the one-shots are timed separately, so Pause and Stop leave
 * one-shots running.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioLibrary.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/time/Clock.h"

namespace platform::audio {

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!shot) return;
    oneShots_.push_back({shot, volumeScale, 0});
    ++oneShotCount_;
}

void AudioSource::Inject(DiContainer& container) { library_ = container.TryResolve<AudioLibrary>(); }

void AudioSource::Awake() {
    // A clip that is already assigned wins over the authored name, and the same goes for the group
    // below.
    if (!clip && !clipName.empty()) {
        if (library_) clip = library_->FindClip(clipName);
        if (!clip) Log::Error("#Audio# AudioSource on " + name() + ": no audio clip named " + clipName);
    }
    if (!outputAudioMixerGroup && !mixerName.empty()) {
        if (library_) outputAudioMixerGroup = library_->FindGroup(mixerName);
        if (!outputAudioMixerGroup)
            Log::Error("#Audio# AudioSource on " + name() + ": no mixer group named " + mixerName);
    }
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    auto* world = GetWorld();
    if (!world) return;
    // Sound plays in real time, whatever the time scale.
    const float delta = world->routines().clock().unscaledDeltaTime();
    if (playing_ && !paused_) {
        time_ += delta;
        const float length = clip ? clip->length() : 0;
        if (time_ >= length) {
            // Subtracting whole lengths keeps the overshoot: at 4.5 seconds, a 2-second clip
            // resumes at 0.5. A zero length must go to Stop, or the loop would never end.
            if (loop && length > 0) {
                while (time_ >= length) time_ -= length;
            } else {
                Stop();
            }
        }
    }
    for (auto& shot : oneShots_) shot.elapsed += delta;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.elapsed >= shot.clip->length(); });
}

}  // namespace platform::audio
