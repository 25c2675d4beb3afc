#pragma once

#include <memory>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/objects/Ref.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "platform/values/Color.h"

namespace salon::rules {

// The short money texts of buttons, counters and reports, and two animated money counters for labels.
class MoneyUtils {
  public:
    // The short text of |money| followed by its unit ("" below 10^8), with "-" in front below 0.
    [[nodiscard]] static std::string ToReadableMoney(const platform::Localization& localization,
                                                     double money);
    // ToReadableMoney with "+" in front from 0 up.
    [[nodiscard]] static std::string ToReadableMoneyDelta(const platform::Localization& localization,
                                                          double money);

    // Counts the label from initialMoney to targetMoney over `duration` seconds with out-quad easing,
    // writing ToReadableMoney at every step. The caller owns the tween; a label that is gone is skipped.
    static std::shared_ptr<platform::tween::Tween> DOMoney(
        platform::tween::TweenManager& tweens, std::shared_ptr<const platform::Localization> localization,
        platform::Ref<platform::ui::Text> label, double initialMoney, double targetMoney, float duration);
    // The same counter showing the signed delta, in negativeColor below 0 and possitiveColor otherwise.
    static std::shared_ptr<platform::tween::Tween> DOMoneyBalance(
        platform::tween::TweenManager& tweens, std::shared_ptr<const platform::Localization> localization,
        platform::Ref<platform::ui::Text> label, double initialMoney, double targetMoney,
        platform::Color possitiveColor, platform::Color negativeColor, float duration);
};

}  // namespace salon::rules
