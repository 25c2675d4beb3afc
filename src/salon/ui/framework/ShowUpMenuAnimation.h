#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "salon/ui/framework/MenuAnimation.h"

namespace salon::ui::framework {

// The panel pops in with a bounce and shrinks away, fading with its backdrop; 0.2 s either way.
class ShowUpMenuAnimation : public platform::Cloneable<ShowUpMenuAnimation, MenuAnimation> {
  public:
    static constexpr float kBounciness = 1.7f;
    static constexpr float kDuration = 0.2f;

    platform::tween::SequencePtr Show() override;
    platform::tween::SequencePtr Hide() override;

    static constexpr std::string_view kTypeName = "ShowUpMenuAnimation";
    template <class V>
    void Describe(V& v) {
        MenuAnimation::Describe(v);
    }
};

}  // namespace salon::ui::framework
