/*
 * Checks the gems controller, whose balance lives in the account record and is changed by the
 * server's answer rather than by local arithmetic. A spend sends a User/UsePremium call through
 * the call factory; the reply updates the shared UserModel and the listener hears the outcome.
 * GemsRig scripts the server, so a reply is queued before the spend and frames are run until the
 * listener has heard something. The last tests cover the installer's bindings and the premium
 * currency statistic.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "data/server/CallTestRig.h"
#include "modules/currency/CallUsePremium.h"
#include "modules/currency/GemsController.h"
#include "modules/currency/PremiumCurrencyStatistic.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/wiring/PremiumCurrencyModuleInstaller.h"
#include "platform/log/LogCapture.h"

namespace modules::currency {
namespace {

// Success and failure both add an entry, so a list that is no longer empty tells the waiting tests
// that the spend has ended.
struct RecordingGemsListener : Secondary::IPremiumCurrencyEventsListener {
    void OnGemsSpent(int delta, int total, const std::string& type) override {
        heard.push_back("spent " + std::to_string(delta) + " total " + std::to_string(total) + " " + type);
    }
    void OnGemsSpentError(int total, const std::string& type) override {
        heard.push_back("error total " + std::to_string(total) + " " + type);
    }
    std::vector<std::string> heard;
};

// The call layer against a scripted server, with the live account record holding 10 gems.
struct GemsRig : calltest::Rig {
    // One object is shared by the container and the controller, which is how a balance written by
    // the call becomes visible through GetPremiumAmount.
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<RecordingGemsListener> listener = std::make_shared<RecordingGemsListener>();
    std::shared_ptr<GemsController> gems;

    GemsRig() {
        user->SetResources({{"gems", 10}, {"coins", 3}});
        // The session travels in the parameters of a request, where a later test looks for it.
        serverSettings->set_session("s-1");
        container->Bind<data::account::UserModel>().FromInstance(user);
        container->Bind<CallUsePremium::Factory>().AsSingle();
        (void)container->Resolve<CallUsePremium::Factory>();  // registers the call with the factory
        gems = std::make_shared<GemsController>(user, factory, listener);
    }

    // The JSON parameters of the last request.
    std::string LastData() const {
        for (const auto& [name, value] : http->Sent().back().form) {
            if (name == "data") return value;
        }
        return "";
    }
};

TEST(GemsControllerTest, BalanceAndAffordabilityComeFromTheAccountRecord) {
    GemsRig rig;
    EXPECT_EQ(rig.gems->CurrencyType(), "gems");
    EXPECT_EQ(rig.gems->GetPremiumAmount(), 10);
    // Equality is enough: 10 gems pay a price of 10 but not 11.
    EXPECT_TRUE(rig.gems->CanAffordPremiumPrice(10));
    EXPECT_FALSE(rig.gems->CanAffordPremiumPrice(11));
    // The lowest int is written this way because 2147483648 does not fit an int literal.
    // Subtracting it from the balance would overflow, so the check has to work without that.
    EXPECT_TRUE(rig.gems->CanAffordPremiumPrice(-2147483647 - 1));  // no overflow

    // A record without a gems entry counts as a balance of 0. The factory and listener can be null
    // here because nothing is spent.
    const GemsController withoutGems(std::make_shared<data::account::UserModel>(), nullptr, nullptr);
    EXPECT_EQ(withoutGems.GetPremiumAmount(), 0);
    EXPECT_FALSE(withoutGems.CanAffordPremiumPrice(1));
}

TEST(GemsControllerTest, AnAcceptedSpendTakesTheServersBalanceIntoTheLiveRecord) {
    GemsRig rig;
    // The reply carries the balance after the spend, 10 - 6 = 4, and that figure is what the
    // record takes over.
    rig.http->EnqueueReply(R"({"result":1,"player":{"resources":{"gems":4}}})");
    rig.gems->SpendPremiumCurrency(6);
    EXPECT_EQ(rig.gems->GetPremiumAmount(), 10);  // never decremented locally
    rig.FramesUntil([&] { return !rig.listener->heard.empty(); });

    ASSERT_EQ(rig.http->Sent().size(), 1u);
    const auto& url = rig.http->Sent()[0].url;
    // Compares just the end of the URL, so the test does not depend on the server address the rig
    // uses.
    EXPECT_EQ(url.substr(url.size() - std::string("User/UsePremium").size()), "User/UsePremium");
    // The expected text is 27 characters long; whatever follows the session is left unchecked.
    EXPECT_EQ(rig.LastData().substr(0, 27), R"({"amount":6,"session":"s-1")");
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"spent 6 total 4 gems"}));
    EXPECT_EQ(rig.gems->GetPremiumAmount(), 4);
    // The reply names gems alone, so it must be merged into the resources and not replace them.
    EXPECT_EQ(rig.user->resources.at("coins").Value(), 3);  // other resources kept
}

TEST(GemsControllerTest, ARefusedSpendReportsTheUnchangedBalanceAndLogs) {
    GemsRig rig;
    platform::LogCapture log;
    // The price of 6 is within the balance of 10, so the refusal comes from this reply and not
    // from a local check.
    rig.http->EnqueueReply(R"({"result":2,"errorCode":31})");
    rig.gems->SpendPremiumCurrency(6);
    rig.FramesUntil([&] { return !rig.listener->heard.empty(); });
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"error total 10 gems"}));
    EXPECT_EQ(rig.gems->GetPremiumAmount(), 10);
    EXPECT_TRUE(log.Contains("Currency premium resource provider response failed"));
}

TEST(GemsControllerTest, WithoutARegisteredCallTheSpendFailsAtOnce) {
    GemsRig rig;
    platform::LogCapture log;
    // Uses a factory of its own, where no call was registered, but the rig's record and listener.
    GemsController unregistered(rig.user, std::make_shared<data::server::CallFactory>(), rig.listener);
    unregistered.SpendPremiumCurrency(1);
    // No frames are run before this check: the error reaches the listener within
    // SpendPremiumCurrency itself, and nothing is sent.
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"error total 10 gems"}));
    EXPECT_TRUE(log.Contains("Currency premium resource provider response failed"));
    EXPECT_TRUE(rig.http->Sent().empty());
}

TEST(PremiumCurrencyModuleInstallerTest, BindsTheGemsControllerOverTheLiveRecordAndTheStatistic) {
    GemsRig rig;
    auto statistics = std::make_shared<statistics::StatisticsSystem>();
    // A child of the rig's container, so the installer's bindings can draw on the account record
    // and call factory of the parent. It holds a raw pointer and is declared after the rig, so it
    // is destroyed first.
    platform::DiContainer container(rig.container.get());
    container.Bind<statistics::Primary::IStatisticsSystem>().FromInstance(statistics);
    container.Bind<Secondary::IPremiumCurrencyEventsListener>().FromInstance(rig.listener);
    wiring::PremiumCurrencyModuleInstaller installer;
    container.Install(installer);
    container.Finalize();

    const auto controller = container.Resolve<Primary::IPremiumCurrencyController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetPremiumAmount(), 10);
    rig.http->EnqueueReply(R"({"result":1,"player":{"resources":{"gems":9}}})");
    controller->SpendPremiumCurrency(1);
    rig.FramesUntil([&] { return !rig.listener->heard.empty(); });
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"spent 1 total 9 gems"}));

    // Calls the statistic directly, to show that the installer bound it over the statistics system
    // registered above.
    container.Resolve<Secondary::IPremiumCurrencyStatistic>()->SetCurrentPremiumCurrency(9, "gems");
    EXPECT_EQ(statistics->GetDouble("CURRENT_PREMIUM_CURRENCY_GEMS"), 9);
}

TEST(PremiumCurrencyStatisticTest, WritesCurrentAndOnlyNewMaximaUnderUpperCaseNames) {
    auto statistics = std::make_shared<statistics::StatisticsSystem>();
    PremiumCurrencyStatistic premium(statistics);
    premium.SetCurrentPremiumCurrency(7, "gems");
    premium.SetMaxSpentPremiumCurrency(5, "gems");
    // The lower 3 must not replace the 5 already stored.
    premium.SetMaxSpentPremiumCurrency(3, "gems");
    EXPECT_EQ(statistics->GetDouble("CURRENT_PREMIUM_CURRENCY_GEMS"), 7);
    EXPECT_EQ(statistics->GetDouble("MAX_REACH_PREMIUM_CURRENCY_GEMS"), 5);
}

}  // namespace
}  // namespace modules::currency
