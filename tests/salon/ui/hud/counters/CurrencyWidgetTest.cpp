/*
 * Checks the money counter's 0.2 s count, its icon and its add button by stepping the engine and
 * reading the label. The label moves during a count, while CurrentAmount changes only when the
 * count is finished or completed early. Expected texts go through the same money formatting and
 * localization as the rig's.
 */
#include <gtest/gtest.h>

#include "core/ui/ButtonBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/rules/utilities/MoneyUtils.h"
#include "salon/ui/hud/HudRig.h"
#include "salon/ui/hud/counters/CurrencyWidget.h"

namespace salon::ui::hud {
namespace {

struct CurrencyWidgetTest : ::testing::Test {
    hudtest::HudRig rig;
    // Built from rig, and label is built from widget, so the order of these three members must be
    // kept.
    platform::Ref<CurrencyWidget> widget = rig.Widget<CurrencyWidget>("MoneyCounter");
    platform::Ref<platform::ui::Text> label = rig.Child<platform::ui::Text>(widget->gameObject(), "Amount");

    CurrencyWidgetTest() {
        widget->amountLabel = label;
        widget->currencyIcon = rig.Child<platform::ui::Image>(widget->gameObject(), "Icon");
        widget->addButton = rig.Child<core::ui::ButtonBase>(widget->gameObject(), "Add");
        widget->Initialize();
    }

    std::string Money(double amount) const {
        return rules::MoneyUtils::ToReadableMoney(*rig.localization, amount);
    }
};

TEST_F(CurrencyWidgetTest, CountsFromTheLastAmountToTheNewOneInAFifthOfASecondEasedOut) {
    widget->SetAmount(1000);
    rig.engine.Step(0.1f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 1000 is 750.
    EXPECT_EQ(label->text, Money(750)) << "out-quad: three quarters of the way at half time";
    EXPECT_EQ(widget->CurrentAmount(), 0) << "not finished yet";
    rig.engine.Step(0.1f);
    EXPECT_EQ(label->text, Money(1000));
    EXPECT_EQ(widget->CurrentAmount(), 1000);

    widget->SetAmount(600);  // counts down from there
    rig.engine.Step(0.1f);
    // From 1000 towards 600: 1000 - 0.75 * 400 = 700.
    EXPECT_EQ(label->text, Money(700));
    rig.engine.Step(0.1f);
    EXPECT_EQ(label->text, Money(600));
}

TEST_F(CurrencyWidgetTest, ANewAmountDuringACountEndsOnTheNewestAmount) {
    widget->SetAmount(1000);
    rig.engine.Step(0.05f);
    widget->SetAmount(5000);
    EXPECT_EQ(widget->CurrentAmount(), 1000) << "the first count is completed, not left running";
    rig.engine.Step(0.1f);
    // The second count starts from the completed 1000: 1000 + 0.75 * 4000 = 4000.
    EXPECT_EQ(label->text, Money(4000));
    rig.engine.Step(0.15f);  // past the end of both counts
    EXPECT_EQ(label->text, Money(5000));
    EXPECT_EQ(widget->CurrentAmount(), 5000);
}

TEST_F(CurrencyWidgetTest, ShowsTheCurrencyIconAndPassesTheAddClickOnUntilDisposed) {
    widget->SetCurrencyType("gems");
    EXPECT_EQ(widget->currencyIcon->sprite, "icon_gems");

    int clicks = 0;
    auto subscription = widget->onButtonClicked.AddListener([&] { ++clicks; });
    widget->addButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    widget->SetAmount(300);
    // Runs the count to its end, so the 0 expected after Dispose is a real reset.
    rig.engine.Step(0.3f);
    widget->Dispose();
    widget->addButton->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // The subscription is still in scope, so it is Dispose that removed the listener.
    EXPECT_EQ(widget->onButtonClicked.listenerCount(), 0u);
    EXPECT_EQ(widget->CurrentAmount(), 0) << "the next count starts from 0 again";
}

}  // namespace
}  // namespace salon::ui::hud
