#pragma once

#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace salon::ui::hud {

// A HUD tab that rests off one screen edge and slides to its authored place: it fades in while moving in
// and fades out while moving back, then its object is deactivated. A slide asked for while the previous one
// still runs is refused, not queued.
class SlidingTab {
  public:
    static constexpr float kSlideDuration = 0.2f;
    enum class Edge { Right, Left };

    // Transparent and at its out-position (its width off `edge`), its height kept; optionally deactivated.
    void Place(platform::Ref<platform::ui::CanvasGroup> group, Edge edge, bool deactivate);
    // The bare slides, for a sequence of one's own; none without a placed group.
    [[nodiscard]] platform::tween::SequencePtr MakeSlideIn() const;
    [[nodiscard]] platform::tween::SequencePtr MakeSlideOut() const;
    // Started and kept; none when a slide still runs.
    platform::tween::SequencePtr SlideIn();
    platform::tween::SequencePtr SlideOut();
    [[nodiscard]] bool IsSliding() const { return sequence_ && sequence_->IsActive(); }
    // The running slide, for widgets that build their own sequence around it.
    platform::tween::SequencePtr& Sequence() { return sequence_; }
    [[nodiscard]] const platform::tween::SequencePtr& Sequence() const { return sequence_; }
    // Drops the slide (still running, if it was) and the positions.
    void Forget();

    [[nodiscard]] float InX() const { return inX_; }
    [[nodiscard]] float OutX() const { return outX_; }

  private:
    platform::Ref<platform::ui::CanvasGroup> group_;
    platform::tween::SequencePtr sequence_;
    float inX_ = 0;
    float outX_ = 0;
};

}  // namespace salon::ui::hud
