#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform::tween {

// A timeline of tweens and callbacks. Elements are placed while the sequence is built (before it
// starts); a nested tween leaves its manager's control, and its duration counts as it is when nested.
// At one moment, elements run in the order they were added; across a long frame, every start, end and
// callback still happens in time order.
class Sequence final : public Tween {
  public:
    Sequence() = default;

    double duration() const override { return duration_; }

    // At the end of the sequence.
    Sequence& Append(Tween& tween);
    Sequence& Append(const TweenPtr& tween);
    // At the start of the last tween appended, joined or inserted (0 when there is none).
    Sequence& Join(Tween& tween);
    Sequence& Join(const TweenPtr& tween);
    // At `at` seconds from the start; may lengthen the sequence.
    Sequence& Insert(float at, Tween& tween);
    Sequence& Insert(float at, const TweenPtr& tween);
    // Empty time at the end.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

    std::size_t elementCount() const { return items_.size(); }

  private:
    struct Item {
        double at = 0;
        TweenPtr tween;          // a nested tween, or
        TweenCallback callback;  // a callback
        bool done = false;
    };

    // Refuses (with a warning) what cannot be placed: none, itself, a tween already started, nested
    // or killed, or any element once this sequence has started.
    bool Accepts(const TweenPtr& tween) const;
    bool AcceptsCallback() const;
    void Place(double at, const TweenPtr& tween);
    void PlaceCallback(double at, TweenCallback callback);

    void Render(double position, bool withCallbacks) override;
    void KillNested() override;
    void ReleaseFunctions() override;
    // Times of element starts, ends and callbacks in (from, to], nested ones included, shifted by `offset`.
    void CollectTimes(double offset, double from, double to, std::vector<double>& out) const;

    std::vector<Item> items_;
    double duration_ = 0;
    double lastTweenAt_ = 0;
    double rendered_ = -1;  // position shown last; before the first render nothing is
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace platform::tween
