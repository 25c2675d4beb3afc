/*
 * Formats money as signed short text and counts a label from one amount to another. Both label
 * animations go through TweenMoney, which tweens a fraction and passes each amount to a callback
 * that writes the text. The callbacks look the label up at each step, so a label that is gone is
 * simply no longer updated. They share ownership of the localization, which must not be null.
 */
#include "salon/rules/utilities/MoneyUtils.h"

#include <cmath>
#include <functional>
#include <utility>

#include "core/formatting/ExtensionsUtil.h"

namespace salon::rules {
namespace {

// Tweens an eased fraction 0..1 and hands the money value it stands for to `show`: the library tweens
// floats, and money needs the whole double range.
std::shared_ptr<platform::tween::Tween> TweenMoney(platform::tween::TweenManager& tweens, double initialMoney,
                                                   double targetMoney, float duration,
                                                   std::function<void(double)> show) {
    // Shared by the getter and the setter, which outlive this function inside the tween.
    auto fraction = std::make_shared<float>(0.0f);
    auto tween =
        tweens.To<float>([fraction] { return *fraction; },
                         [fraction, initialMoney, targetMoney, show = std::move(show)](const float& value) {
                             *fraction = value;
                             // From 100 to 300, a fraction of 0.75 shows 100 + 200 * 0.75 = 250.
                             show(initialMoney + (targetMoney - initialMoney) * static_cast<double>(value));
                         },
                         1.0f, duration);
    // OutQuad runs fast first and slows towards the end: half the duration already gives a
    // fraction of 0.75.
    tween->SetEase(platform::tween::Ease::OutQuad);
    return tween;
}

}  // namespace

std::string MoneyUtils::ToReadableMoney(const platform::Localization& localization, double money) {
    std::string unit;
    // Formatted without its sign, which is put back in front of the number; the unit comes back
    // through the last argument.
    const std::string number =
        core::ExtensionsUtil::ToShortNeverDecimalsInUnit(localization, std::fabs(money), unit);
    return (money < 0 ? "-" : "") + number + unit;
}

std::string MoneyUtils::ToReadableMoneyDelta(const platform::Localization& localization, double money) {
    // Zero gets a plus; a negative amount gets no sign here because ToReadableMoney already adds
    // the minus.
    return (money >= 0 ? "+" : "") + ToReadableMoney(localization, money);
}

std::shared_ptr<platform::tween::Tween> MoneyUtils::DOMoney(
    platform::tween::TweenManager& tweens, std::shared_ptr<const platform::Localization> localization,
    platform::Ref<platform::ui::Text> label, double initialMoney, double targetMoney, float duration) {
    return TweenMoney(tweens, initialMoney, targetMoney, duration,
                      [localization = std::move(localization), label = std::move(label)](double value) {
                          if (auto* text = label.Get()) text->text = ToReadableMoney(*localization, value);
                      });
}

std::shared_ptr<platform::tween::Tween> MoneyUtils::DOMoneyBalance(
    platform::tween::TweenManager& tweens, std::shared_ptr<const platform::Localization> localization,
    platform::Ref<platform::ui::Text> label, double initialMoney, double targetMoney,
    platform::Color possitiveColor, platform::Color negativeColor, float duration) {
    return TweenMoney(tweens, initialMoney, targetMoney, duration,
                      [localization = std::move(localization), label = std::move(label), possitiveColor,
                       negativeColor](double value) {
                          auto* text = label.Get();
                          if (!text) return;
                          // Chosen anew at each step, so a count from -50 to 50 changes colour on
                          // reaching zero, which takes possitiveColor.
                          text->color = value < 0 ? negativeColor : possitiveColor;
                          text->text = ToReadableMoneyDelta(*localization, value);
                      });
}

}  // namespace salon::rules
