#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform::ui {
class CanvasGroup;
}

namespace core::ui {

// Ready-made animations of one interface element, given as its canvas group; the slides and resizes
// work on the rect transform (or the layout element) of the same object. Each returns a sequence of
// `duration` seconds: a start callback (which sets the start values right before the tweens start),
// the tweens together, an end callback. Values the tween does not animate (the other axis) are read
// when the sequence is built. A sequence that nobody nests plays on its own.
//
// Without a canvas group (or, for slides and resizes, without the component they move) the sequence is
// empty and an error is logged.
class UIAnimations {
  public:
    using Group = platform::Ref<platform::ui::CanvasGroup>;
    using SequencePtr = platform::tween::SequencePtr;

    // Activates, then alpha to 1 from wherever it is.
    static SequencePtr FadeIn(const Group& canvasGroup, float duration);
    // Alpha to 0, then deactivates.
    static SequencePtr FadeOut(const Group& canvasGroup, float duration);
    // Activates at scale 0, then scales to 1 with an out-back ease of overshoot `bounciness`.
    static SequencePtr BouncyScaleIn(const Group& canvasGroup, float bounciness, float duration);
    // From scale 1 to 0 with an in-back ease, then deactivates.
    static SequencePtr BouncyScaleOut(const Group& canvasGroup, float bounciness, float duration);
    // Opaque, interactable, blocking at scale 0 (the object is not activated), then out-back to 1.
    static SequencePtr BouncyScaleInAlpha(const Group& canvasGroup, float bounciness, float duration);
    // From scale 1 to 0 with an in-back ease, then transparent, inert and back at scale 1 (still active).
    static SequencePtr BouncyScaleOutAlpha(const Group& canvasGroup, float bounciness, float duration);
    // Activates, transparent at height startY, then fades in while moving to finalY.
    static SequencePtr AppearVertical(const Group& canvasGroup, float startY, float finalY, float duration);
    static SequencePtr AppearHorizontal(const Group& canvasGroup, float startX, float finalX, float duration);
    // Offsets from the current height: opaque at y + startY, fades out while moving to y + finalY,
    // then deactivates.
    static SequencePtr DisappearVertical(const Group& canvasGroup, float startY, float finalY,
                                         float duration);
    // Absolute: opaque at startX, fades out while moving to finalX, then deactivates.
    static SequencePtr DisappearHorizontal(const Group& canvasGroup, float startX, float finalX,
                                           float duration);
    // Size delta along one axis.
    static SequencePtr ResizeHorizontal(const Group& canvasGroup, float startWidth, float finalWidth,
                                        float duration);
    static SequencePtr ResizeVertical(const Group& canvasGroup, float startHeight, float finalHeight,
                                      float duration);
    // The layout element's preferred size along one axis.
    static SequencePtr ResizeHorizontalLayout(const Group& canvasGroup, float startWidth, float finalWidth,
                                              float duration);
    static SequencePtr ResizeVerticalLayout(const Group& canvasGroup, float startHeight, float finalHeight,
                                            float duration);
    // Activates, transparent at startWidth, then fades in while growing to finalWidth.
    static SequencePtr AppearResizingHorizontal(const Group& canvasGroup, float startWidth, float finalWidth,
                                                float duration);
    // Opaque at startWidth, fades out while resizing to finalWidth, then deactivates.
    static SequencePtr DisappearResizingHorizontal(const Group& canvasGroup, float startWidth,
                                                   float finalWidth, float duration);
};

}  // namespace core::ui
