/*
 * Checks that the top bar's money and gems counters show the right icons and count towards the
 * wallet's amounts. The fixture binds the wallet before making the header, because the rig injects
 * a widget as soon as it is made, then attaches both counters and initializes the header last. The
 * test changes the wallet, asks for a refresh, steps the engine and compares the labels with the
 * game's own money format.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ui/ButtonBase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/rules/utilities/MoneyUtils.h"
#include "salon/ui/hud/HudRig.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"

namespace salon::ui::hud {
namespace {

// The top bar with its two currency counters, reading the amounts of a wallet.
struct HeaderCountersTest : ::testing::Test {
    hudtest::HudRig rig;
    std::shared_ptr<hudtest::Wallet> wallet = std::make_shared<hudtest::Wallet>();
    platform::Ref<VeskoHeaderWidget> header;

    HeaderCountersTest() {
        rig.container.Bind<rules::ICurrencyService>().FromInstance(
            std::shared_ptr<rules::ICurrencyService>(wallet));
        header = rig.Widget<VeskoHeaderWidget>("Header");
        header->moneyWidget = Counter("Money");
        header->gemsWidget = Counter("Gems");
        header->Initialize();
    }
    // Needs the header to exist already, since the counter becomes a child of its object.
    platform::Ref<CurrencyWidget> Counter(const std::string& name) {
        auto counter = rig.Child<CurrencyWidget>(header->gameObject(), name);
        // Child only adds the component, so the counter has to be injected separately.
        rig.container.Inject(counter);
        counter->amountLabel = rig.Child<platform::ui::Text>(counter->gameObject(), name + "Amount");
        counter->currencyIcon = rig.Child<platform::ui::Image>(counter->gameObject(), name + "Icon");
        counter->addButton = rig.Child<core::ui::ButtonBase>(counter->gameObject(), name + "Add");
        return counter;
    }
    std::string Shown(const platform::Ref<CurrencyWidget>& counter) const {
        return counter->amountLabel->text;
    }
    std::string Money(double amount) const {
        return rules::MoneyUtils::ToReadableMoney(*rig.localization, amount);
    }
};

TEST_F(HeaderCountersTest, CountersShowTheirCurrencysIconAndCountUpToTheWalletOnRefresh) {
    EXPECT_EQ(header->moneyWidget->currencyIcon->sprite, "icon_money");
    EXPECT_EQ(header->gemsWidget->currencyIcon->sprite, "icon_gems");

    wallet->money = 1500;
    wallet->gems = 40;
    header->Refresh();
    // Halfway through the count: after 0.1 seconds the label is not yet at the amount, and after
    // another 0.1 it is.
    rig.engine.Step(0.1f);
    EXPECT_NE(Shown(header->moneyWidget), Money(1500)) << "still counting";
    rig.engine.Step(0.1f);
    EXPECT_EQ(Shown(header->moneyWidget), Money(1500));
    EXPECT_EQ(Shown(header->gemsWidget), Money(40));

    // Both amounts change but only the gems are refreshed, so the money label must keep its old
    // figure.
    wallet->money = 9000;
    wallet->gems = 55;
    header->RefreshGems();
    rig.engine.Step(0.25f);
    EXPECT_EQ(Shown(header->gemsWidget), Money(55));
    EXPECT_EQ(Shown(header->moneyWidget), Money(1500)) << "only the gems counter";
}

}  // namespace
}  // namespace salon::ui::hud
