#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/objects/Cloneable.h"

namespace platform::audio {

class AudioLibrary;

// A player of clips into a mixer group. Headless: nothing is heard, but playback keeps time with the
// real frame time, so a clip that does not loop stops by itself once its length has played, and one-shots
// overlap until each has played out.
class AudioSource : public Cloneable<AudioSource> {
  public:
    struct OneShot {
        AudioClipPtr clip;
        float volumeScale = 1;
        float elapsed = 0;
    };

    AudioClipPtr clip;
    AudioMixerGroupPtr outputAudioMixerGroup;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    // An authored clip name, looked up in the application's audio library (resolved from the container that
    // injects the source) when the source wakes without a clip.
    std::string clipName;
    // Likewise an authored mixer-group name.
    std::string mixerName;

    AudioSource() = default;
    // Settings only: a copy starts silent.
    AudioSource(const AudioSource& other)
        : Cloneable(other),
          clip(other.clip),
          outputAudioMixerGroup(other.outputAudioMixerGroup),
          volume(other.volume),
          loop(other.loop),
          playOnAwake(other.playOnAwake),
          clipName(other.clipName),
          mixerName(other.mixerName),
          library_(other.library_) {}

    // Plays `clip` from its start (nothing without a clip).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the current clip.
    float time() const { return time_; }

    // Plays `shot` over whatever plays already; nothing is queued or limited.
    void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
    // The one-shots sounding now, oldest first.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // One-shots started so far.
    int oneShotCount() const { return oneShotCount_; }

    static constexpr std::string_view kTypeName = "AudioSource";
    template <class V>
    void Describe(V& v) {
        v("clip", clipName);
        v("volume", volume);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("mixer", mixerName);
    }

    void Inject(DiContainer& container) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<AudioLibrary> library_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<OneShot> oneShots_;
    int oneShotCount_ = 0;
};

}  // namespace platform::audio
