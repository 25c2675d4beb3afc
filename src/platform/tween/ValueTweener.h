#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Interpolation.h"
#include "platform/tween/Tweener.h"

namespace platform::tween {

// Tweens a value read and written through two functions (float, int, Vector2, Vector3, Color,
// Quaternion): from what the getter reads when the tween starts to `end`. Create it with TweenManager::To.
template <typename T>
class ValueTweener final : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Getter getter, Setter setter, T end, float duration, Ease ease)
        : Tweener(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  private:
    void Startup() override {
        if (getter_) start_ = getter_();
    }
    void Apply(float eased) override {
        if (setter_) setter_(Interpolate(start_, end_, eased));
    }
    void ReleaseFunctions() override {
        Tweener::ReleaseFunctions();
        getter_ = nullptr;
        setter_ = nullptr;
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace platform::tween
