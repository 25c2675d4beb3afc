#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::tween {

// A tween of one value over a fixed duration along an ease.
class Tweener : public Tween {
  public:
    double duration() const override { return duration_; }

    // `overshoot` is the back overshoot, the elastic amplitude or the flash count (see Evaluate).
    Tweener& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
    Ease ease() const { return ease_; }

  protected:
    Tweener(float duration, Ease ease);

    void Render(double position, bool withCallbacks) override;
    // Shows the value at the eased fraction (0 at the start, 1 at the end; beyond them for back and
    // elastic eases).
    virtual void Apply(float eased) = 0;

  private:
    double duration_;
    Ease ease_;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0;
};

}  // namespace platform::tween
