#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/reactive/Signal.h"

namespace platform::ui {

// A particle effect stand-in: nothing is simulated, but it plays and stops like one and has the draw
// order of its renderer. A non-looping effect stops by itself `duration` seconds (scaled time) after
// it started; Play on a playing effect changes nothing. Each stop of a playing effect, by itself or by Stop,
// is reported once to the OnStopped handlers.
class ParticleEffect : public Cloneable<ParticleEffect> {
  public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    float duration = 1;
    bool loop = false;
    bool playOnAwake = false;

    ParticleEffect() = default;
    // Settings only: a copy starts stopped.
    ParticleEffect(const ParticleEffect& other)
        : Cloneable(other),
          sortingOrder(other.sortingOrder),
          sortingLayerName(other.sortingLayerName),
          duration(other.duration),
          loop(other.loop),
          playOnAwake(other.playOnAwake) {}

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Times Play started the effect.
    int playCount() const { return playCount_; }
    [[nodiscard]] Subscription OnStopped(std::function<void()> handler) {
        return stopped_.Subscribe(std::move(handler));
    }

    static constexpr std::string_view kTypeName = "ParticleEffect";
    template <class V>
    void Describe(V& v) {
        v("sortingOrder", sortingOrder);
        v("sortingLayerName", sortingLayerName);
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool playing_ = false;
    float elapsed_ = 0;
    int playCount_ = 0;
    Signal<> stopped_{"ParticleEffect stopped"};
};

}  // namespace platform::ui
