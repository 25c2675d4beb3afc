#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"
#include "salon/ui/framework/MenuAnimation.h"

namespace salon::ui::framework {

// The panel slides up from below the screen to where it was authored and back down, fading with its
// backdrop; 0.2 s either way.
class SlideBottomMenuAnimation : public platform::Cloneable<SlideBottomMenuAnimation, MenuAnimation> {
  public:
    static constexpr float kOffScreenY = -500;
    static constexpr float kDuration = 0.2f;

    SlideBottomMenuAnimation() = default;
    // A copy takes its rest position at its own initialisation.
    SlideBottomMenuAnimation(const SlideBottomMenuAnimation& other) : Cloneable(other) {}

    // Takes the panel's authored position as its rest position.
    void Initialize() override;
    // Puts the panel back at its rest position.
    void Dispose() override;
    platform::tween::SequencePtr Show() override;
    platform::tween::SequencePtr Hide() override;

    static constexpr std::string_view kTypeName = "SlideBottomMenuAnimation";
    template <class V>
    void Describe(V& v) {
        MenuAnimation::Describe(v);
    }

  private:
    float startY_ = 0;
    platform::Vector2 startPosition_;
};

}  // namespace salon::ui::framework
