/*
 * Keeps a number within its range and stretches the fill element to match. Reading fits the stored
 * number again, because the public range can change after it was set.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Slider::Fit(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = this->value();
    value_ = Fit(value);
    ShowValue();
    // Compares fitted values: setting 1.5 on a 0 to 1 slider already at 1 raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fit(value);
    ShowValue();
}

void Slider::ShowValue() {
    auto* fill = fillRect.Get();
    if (!fill) return;
    fill->anchorMin.x = 0;
    fill->anchorMax.x = normalizedValue();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

}  // namespace platform::ui
