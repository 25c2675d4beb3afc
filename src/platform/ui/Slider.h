#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// A value bar between minValue and maxValue (whole numbers only when asked); a change raises
// onValueChanged with the new value.
class Slider : public Cloneable<Slider, Selectable> {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return Fit(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Fit(value); }
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    static constexpr std::string_view kTypeName = "Slider";
    template <class V>
    void Describe(V& v) {
        Selectable::Describe(v);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v.Custom("value", [this](const auto& in) {
            float read = value();
            if (in(read)) SetValueWithoutNotify(read);
        });
    }

  private:
    float Fit(float value) const;
    float value_ = 0;
};

}  // namespace platform::ui
