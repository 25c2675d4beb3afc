#pragma once

#include <functional>
#include <memory>

#include "platform/objects/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace salon::rules {

// The pop-up of a widget floating over a person: after a delay it grows, holds and shrinks away (back-eased),
// following its reference on every step, then reports that it is hidden. Stopping it (or a new Play) kills
// the running sequence without the report; once the bubble is gone its sequence calls nothing.
class FloatingBubble {
  public:
    struct Timing {
        float delay = 0;
        float grow = 0;
        platform::tween::Ease growEase = platform::tween::Ease::Unset;
        float hold = 0;
        float shrink = 0;
    };
    // Where the widget stands given the followed object's position and its own.
    using Placement = std::function<platform::Vector3(platform::Vector3 followed, platform::Vector3 current)>;

    FloatingBubble();
    FloatingBubble(const FloatingBubble&) = delete;
    FloatingBubble& operator=(const FloatingBubble&) = delete;

    void Follow(platform::Ref<platform::GameObject> reference, Placement placement);
    // Moves the widget to its place beside the reference (nothing when either is gone).
    void FollowReference(platform::GameObject& widget) const;
    void Play(platform::tween::TweenManager& tweens, platform::GameObject& widget, const Timing& timing,
              std::function<void()> onHidden);
    void Stop();
    [[nodiscard]] bool IsAnimating() const;

  private:
    struct State {
        std::shared_ptr<platform::tween::Sequence> sequence;
    };

    platform::Ref<platform::GameObject> reference_;
    Placement placement_;
    std::shared_ptr<State> state_;
};

}  // namespace salon::rules
