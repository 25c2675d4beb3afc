/*
 * Sets the charged price through BuyButton, so affordability follows the discounted value; the
 * other price is only text.
 */
#include "salon/ui/framework/buttons/BuyDiscountButton.h"

namespace salon::ui::framework {

void BuyDiscountButton::SetValue(float value, float valueWithoutDiscount) {
    BuyButton::SetValue(value);
    if (const auto label = valueWithoutDisccountLabel_.Get())
        label->text = ReadableMoney(valueWithoutDiscount);
}

}  // namespace salon::ui::framework
