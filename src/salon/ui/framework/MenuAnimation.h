#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace salon::ui::framework {

// A reusable show and hide animation of a screen: its dimmed backdrop and its panel, each a canvas group.
// The screen initialises and disposes it with itself and appends what Show and Hide build to its own
// transition.
class MenuAnimation : public platform::Component {
  public:
    template <class V>
    void Describe(V& v) {
        v("_background", background_);
        v("_content", content_);
    }

    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual platform::tween::SequencePtr Show() = 0;
    virtual platform::tween::SequencePtr Hide() = 0;

  protected:
    MenuAnimation() = default;
    MenuAnimation(const MenuAnimation&) = default;

    // A sequence of this scene's tweens; one that never plays when the animation is in no scene.
    platform::tween::SequencePtr NewSequence() const;

    platform::Ref<platform::ui::CanvasGroup> background_;
    platform::Ref<platform::ui::CanvasGroup> content_;
};

}  // namespace salon::ui::framework
