#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTweener.h"

namespace platform::tween {

// The tween library of one engine: creates tweens and sequences and plays the root ones (those not
// nested in a sequence), once per frame in the engine's tween phase. A new tween plays from the next
// update on: its first update starts it and already advances it by that frame's time. Tweens created
// during an update wait for the next one.
class TweenManager {
  public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The ease of tweens created without one.
    Ease defaultEase = Ease::OutQuad;

    template <typename T>
    std::shared_ptr<ValueTweener<T>> To(typename ValueTweener<T>::Getter getter,
                                        typename ValueTweener<T>::Setter setter, T end, float duration) {
        auto tween = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration,
                                                       defaultEase);
        Add(tween);
        return tween;
    }
    std::shared_ptr<PathTweener> ToPath(PathTweener::Getter getter, PathTweener::Setter setter,
                                        std::vector<Vector3> waypoints, float duration);
    std::shared_ptr<Sequence> CreateSequence();

    // Kills the root tweens of a target (first completing them when asked); answers how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Root tweens of the target still active.
    int TweensOf(const void* target) const;
    bool IsTweening(const void* target) const { return TweensOf(target) > 0; }
    // Root tweens still active (nested ones count with their sequence).
    std::size_t activeCount() const;

    // One frame: each playing root tween advances by the scaled or the real frame time, as it is set.
    void Update(float scaledDelta, float unscaledDelta);
    // Drops every tween without running its callbacks (the engine shutting down).
    void Clear() { roots_.clear(); }

  private:
    void Add(TweenPtr tween);
    void Purge();
    bool IsRoot(const TweenPtr& tween) const { return tween->IsActive() && !tween->isNested(); }

    std::vector<TweenPtr> roots_;
    bool updating_ = false;
};

}  // namespace platform::tween
