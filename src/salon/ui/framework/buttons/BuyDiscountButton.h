#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/buttons/BuyButton.h"

namespace salon::ui::framework {

// A price button that also shows the price before the discount; that label keeps its authored colour.
class BuyDiscountButton : public platform::Cloneable<BuyDiscountButton, BuyButton> {
  public:
    void SetValue(float value, float valueWithoutDiscount);

    static constexpr std::string_view kTypeName = "BuyDiscountButton";
    template <class V>
    void Describe(V& v) {
        BuyButton::Describe(v);
        v("_valueWithoutDisccountLabel", valueWithoutDisccountLabel_);
    }

  private:
    platform::Ref<platform::ui::Text> valueWithoutDisccountLabel_;
};

}  // namespace salon::ui::framework
