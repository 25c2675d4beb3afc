#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// A value bar between minValue and maxValue (whole numbers only when asked); a change raises
// onValueChanged with the new value. The bar shows as its fill element (usually an image), which spans
// from the left of its parent to the value's fraction of it.
class Slider : public Cloneable<Slider, Selectable> {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    UiEvent<float> onValueChanged;

    float value() const { return Fit(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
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
        v("fillRect", fillRect);
        v.Custom("value", [this](const auto& in) {
            float read = value();
            if (in(read)) SetValueWithoutNotify(read);
        });
    }

  protected:
    void OnEnable() override { ShowValue(); }

  private:
    float Fit(float value) const;
    void ShowValue();
    float value_ = 0;
};

}  // namespace platform::ui
