/*
 * Exercises NativeInAppSystemEngine against a scripted store: product loading, retries, deliveries
 * and the restart manager's minimise check. An attempt is answered from the store's queued
 * outcomes or, when none is queued, stays open until Deliver is called and a frame is stepped. A
 * delivery that no purchase waits for goes to a list and to the handler, and leaves that list
 * through ConfirmDelivery with its transaction id. StoreRig hands over a store that has already
 * started, while the test of a failed start builds its own parts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/kernel/RestartManager.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/outside/ScriptedStoreSdk.h"
#include "services/purchases/NativeInAppSystemEngine.h"

namespace services::purchases {
namespace {

using platform::outside::ScriptedStoreSdk;
using platform::outside::StorePurchaseFailure;
using Outcome = ScriptedStoreSdk::Outcome;

struct StoreRig {
    // maxTries counts the retries after the first attempt: 0 allows one attempt, 1 allows two. The
    // store answers its start here, so products are loaded when the constructor returns.
    explicit StoreRig(int maxTries = 1) {
        settings->maxPurchaseTries = maxTries;
        store->catalogue.emplace_back("gems", "Gems", "A pouch", "1,99 €", "EUR", 1.99);
        // The text is deliberately not in yen style, so the price test can tell a rewritten price
        // from the store's own.
        store->catalogue.emplace_back("yen", "Yen", "", "JPY 1200", "JPY", 1200.0);
        native = engine.world().CreateGameObject("Store")->AddComponent<NativeInAppSystemEngine>();
        native->SetStore(store);
        native->SetCollaborators(nullptr, analytics, settings);
        native->Initialize();
        store->AnswerInitialized();
    }

    // "<step>:<tries>" for every client design event.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto* e : analytics->EventsOf<core::analytics_events::DesignEvent>()) {
            // Only the last category is kept as the step. With a "tries" parameter of 2, a "Try"
            // event becomes "Try:2"; an event without categories gives an empty step.
            std::string step = e->Categories ? e->Categories->back() : "";
            if (e->Parameters && e->Parameters->contains("tries")) step += ":" + e->Parameters->at("tries");
            steps.push_back(step);
        }
        return steps;
    }

    platform::Engine engine;
    std::shared_ptr<InAppSettings> settings = std::make_shared<InAppSettings>();
    std::shared_ptr<ScriptedStoreSdk> store = std::make_shared<ScriptedStoreSdk>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    platform::Ref<NativeInAppSystemEngine> native;
};

TEST(NativeInAppSystem, FailedAttemptsAreRetriedUpToTheLimitAndCancelsAreNot) {
    struct Case {
        const char* name;
        int maxTries;
        std::vector<Outcome> outcomes;
        std::vector<std::string> steps;
        PURCHASE_RESULT result;
    };
    const Outcome fail{Outcome::Kind::Fail, StorePurchaseFailure::Unknown, {}};
    const Outcome cancel{Outcome::Kind::Fail, StorePurchaseFailure::UserCancelled, {}};
    // More failures are queued than the limit allows, so the attempts end because of the limit and
    // not for want of outcomes: with one retry the third failure is never used. The cancelled case
    // allows three retries and still makes one attempt, because a cancel ends the purchase
    // whatever is left.
    const std::vector<Case> cases = {
        {"always failing",
         1,
         {fail, fail, fail},
         {"Start", "Try:1", "Try:2", "Failed"},
         PURCHASE_RESULT::ERROR},
        {"no retries", 0, {fail, fail}, {"Start", "Try:1", "Failed"}, PURCHASE_RESULT::ERROR},
        {"failed then delivered",
         1,
         {fail, Outcome{}},
         {"Start", "Try:1", "Try:2", "Success"},
         PURCHASE_RESULT::SUCCESS},
        {"cancelled", 3, {cancel, fail}, {"Start", "Try:1", "Canceled"}, PURCHASE_RESULT::CANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRig rig(c.maxTries);
        // Queued before Purchase, so all attempts run inside that call and the steps can be
        // compared without stepping a frame.
        rig.store->outcomes.assign(c.outcomes.begin(), c.outcomes.end());
        std::vector<PURCHASE_RESULT> results;
        rig.native->Purchase("gems", [&](PURCHASE_RESULT r) { results.push_back(r); });
        EXPECT_EQ(rig.Steps(), c.steps);
        // The caller hears once per purchase, not once per attempt.
        EXPECT_EQ(results, std::vector<PURCHASE_RESULT>{c.result});
    }
}

TEST(NativeInAppSystem, APurchaseWaitsForTheStoreFrameByFrameAndASecondOneIsDropped) {
    StoreRig rig;
    std::vector<PURCHASE_RESULT> results;
    // No outcome is queued, so the store's answer stays open and the purchase is still running
    // when the second one arrives.
    rig.native->Purchase("gems", [&](PURCHASE_RESULT r) { results.push_back(r); });
    // Records ERROR if it is ever called, so the single SUCCESS at the end shows that the second
    // purchase was dropped silently.
    rig.native->Purchase("gems", [&](PURCHASE_RESULT) { results.push_back(PURCHASE_RESULT::ERROR); });
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(rig.native->lastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
    rig.store->Deliver("gems", ScriptedStoreSdk::MakeReceipt("GPA.1", "gems", ""));
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(results, std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::SUCCESS});
    // The receipt kept is the purchase data alone, without the signature, which is read through
    // signature().
    EXPECT_EQ(rig.native->receipt(),
              R"({"orderId":"GPA.1","productId":"gems","purchaseToken":"token-GPA.1"})");
    EXPECT_EQ(rig.native->signature(), "") << "a payload without a signature";
    // Ownership is tracked per product, so buying gems says nothing about yen.
    EXPECT_TRUE(rig.native->HasPurchased("gems"));
    EXPECT_FALSE(rig.native->HasPurchased("yen"));
}

TEST(NativeInAppSystem, ADeliveryNoPurchaseWaitsForStaysPendingAndLeavesTheCurrentPurchaseAlone) {
    StoreRig rig;
    std::vector<PURCHASE_RESULT> results;
    rig.native->Purchase("gems", [&](PURCHASE_RESULT r) { results.push_back(r); });
    std::vector<std::string> handed;
    // Joins product, receipt and signature so that one comparison covers all three.
    rig.native->SetUnclaimedDeliveryHandler(
        [&](const UnclaimedDelivery& d) { handed.push_back(d.sku + " " + d.receipt + " " + d.signature); });

    // The product differs from the one being bought, so the delivery must not be taken as the
    // answer to the open purchase.
    rig.store->Deliver("yen", ScriptedStoreSdk::MakeReceipt("GPA.5", "yen"));
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(results.empty()) << "the purchase of gems still waits";
    EXPECT_EQ(rig.native->lastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
    // receipt() belongs to the current purchase. If the stray delivery filled it, the purchase of
    // gems could be redeemed with the receipt for yen.
    EXPECT_EQ(rig.native->receipt(), "");
    const std::string data = R"({"orderId":"GPA.5","productId":"yen","purchaseToken":"token-GPA.5"})";
    // The receipt was made without naming a signature, and the scripted store's default "sig"
    // shows up here.
    EXPECT_EQ(handed, std::vector<std::string>{"yen " + data + " sig"});
    // The store keeps the delivery unconfirmed until ConfirmDelivery, so it is not lost if nobody
    // redeems it in this session.
    EXPECT_EQ(rig.store->unconfirmed.count("yen"), 1u);

    // Handed out again to a new handler and on the store's next start, but listed once.
    rig.native->SetUnclaimedDeliveryHandler(
        [&](const UnclaimedDelivery& d) { handed.push_back(d.sku + " again"); });
    rig.native->Initialize();
    rig.store->AnswerInitialized();
    EXPECT_EQ(handed.back(), "yen again");
    EXPECT_EQ(rig.native->unclaimedDeliveries().size(), 1u);

    // Takes the transaction id, not the product, and clears the delivery both from the list and at
    // the store.
    rig.native->ConfirmDelivery("GPA.5");
    EXPECT_TRUE(rig.native->unclaimedDeliveries().empty());
    EXPECT_TRUE(rig.store->unconfirmed.count("yen") == 0);
}

TEST(NativeInAppSystem, ConfirmingOneDeliveryLeavesTheOthersOfTheSameProductPending) {
    StoreRig rig;
    std::vector<std::string> handed;
    rig.native->SetUnclaimedDeliveryHandler(
        [&](const UnclaimedDelivery& d) { handed.push_back(d.transactionId); });
    // Two deliveries of yen and one of gems: the pair shares a product, so only the transaction
    // ids tell them apart.
    rig.store->Deliver("yen", ScriptedStoreSdk::MakeReceipt("GPA.5", "yen"));
    rig.store->Deliver("yen", ScriptedStoreSdk::MakeReceipt("GPA.6", "yen"));
    rig.store->Deliver("gems", ScriptedStoreSdk::MakeReceipt("GPA.7", "gems"));
    EXPECT_EQ(handed, (std::vector<std::string>{"GPA.5", "GPA.6", "GPA.7"}));
    // Filters the store's log down to its confirmations. These name a product and no transaction,
    // so a single one for yen covers both GPA.5 and GPA.6.
    const auto confirmedToStore = [&] {
        std::vector<std::string> confirmed;
        for (const auto& text : rig.store->log.Texts())
            if (text.starts_with("ConfirmPendingPurchase")) confirmed.push_back(text);
        return confirmed;
    };

    // GPA.5 leaves the list at once, but the store is not told while GPA.6, also yen, is still
    // waiting.
    rig.native->ConfirmDelivery("GPA.5");
    ASSERT_EQ(rig.native->unclaimedDeliveries().size(), 2u);
    EXPECT_EQ(rig.native->unclaimedDeliveries()[0].transactionId, "GPA.6");
    EXPECT_TRUE(confirmedToStore().empty()) << "the store would forget the other delivery of yen";
    rig.native->ConfirmDelivery("GPA.5");  // a second answer for the same one changes nothing
    // An id that was never delivered is ignored in the same way.
    rig.native->ConfirmDelivery("GPA.404");
    EXPECT_EQ(rig.native->unclaimedDeliveries().size(), 2u);

    // Still handed out to a new handler until it is redeemed in turn.
    handed.clear();
    rig.native->SetUnclaimedDeliveryHandler(
        [&](const UnclaimedDelivery& d) { handed.push_back(d.transactionId); });
    EXPECT_EQ(handed, (std::vector<std::string>{"GPA.6", "GPA.7"}));
    rig.native->ConfirmDelivery("GPA.6");
    rig.native->ConfirmDelivery("GPA.7");
    EXPECT_TRUE(rig.native->unclaimedDeliveries().empty());
    // Confirming GPA.6 clears the last yen delivery and releases the one confirmation for yen;
    // GPA.7 then releases the one for gems. Three deliveries thus lead to two confirmations, in
    // the order the products were finished.
    EXPECT_EQ(confirmedToStore(), (std::vector<std::string>{"ConfirmPendingPurchase product=yen",
                                                            "ConfirmPendingPurchase product=gems"}));
    EXPECT_TRUE(rig.store->unconfirmed.empty());
}

TEST(NativeInAppSystem, TheMinimiseCheckComesBackAFrameAfterTheLastOpenPurchaseEnds) {
    StoreRig rig;
    const auto restart =
        rig.engine.world().CreateGameObject("Restart")->AddComponent<core::kernel::RestartManager>();
    // The rig passed no restart manager, so the collaborators are set again, before the first
    // purchase switches the check off.
    rig.native->SetCollaborators(restart.weak().lock(), rig.analytics, rig.settings);
    std::vector<PURCHASE_RESULT> results;
    rig.native->Purchase("gems", [&](PURCHASE_RESULT r) {
        results.push_back(r);
        // The caller hears at once and buys the next product straight away.
        if (results.size() == 1)
            rig.native->Purchase("yen", [&](PURCHASE_RESULT next) { results.push_back(next); });
    });
    EXPECT_TRUE(restart->isMinimizedCheckDisabled());
    rig.store->Deliver("gems", ScriptedStoreSdk::MakeReceipt("GPA.1", "gems"));
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(results, std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::SUCCESS});
    // The end of gems would bring the check back one frame later. Two frames pass without that, so
    // the re-enabling has to look for a newly opened purchase and not just wait a frame.
    rig.engine.Step(1.0f / 60.0f);
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(restart->isMinimizedCheckDisabled()) << "the store's dialog for yen is still open";

    rig.store->Deliver("yen", ScriptedStoreSdk::MakeReceipt("GPA.2", "yen"));
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_TRUE(restart->isMinimizedCheckDisabled()) << "still off in the frame the purchase ends";
    // With no purchase open any more, the next frame switches the check on.
    rig.engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(restart->isMinimizedCheckDisabled());
}

TEST(NativeInAppSystem, ReceiptsWithoutAPayloadFailAndUnknownProductsFailAtOnce) {
    StoreRig rig(0);
    // A receipt that names its store but carries no payload, so there is nothing to redeem. The
    // rig allows no retries, which keeps this to a single attempt.
    rig.store->outcomes.push_back({Outcome::Kind::Deliver, {}, R"({"Store":"GooglePlay"})"});
    std::vector<PURCHASE_RESULT> results;
    rig.native->Purchase("gems", [&](PURCHASE_RESULT r) { results.push_back(r); });
    // The catalogue has no such product, so it fails before the store is asked: the log below
    // holds no InitiatePurchase for it.
    rig.native->Purchase("nope", [&](PURCHASE_RESULT r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::ERROR, PURCHASE_RESULT::ERROR}));
    // The unusable receipt is still confirmed to the store although the caller gets ERROR, so the
    // store does not keep it pending.
    EXPECT_EQ(rig.store->log.Texts(), (std::vector<std::string>{"Initialize", "InitiatePurchase product=gems",
                                                                "ConfirmPendingPurchase product=gems"}));
}

TEST(NativeInAppSystem, ProductsKeepTheirFirstEntryAndJapanesePricesAreWrittenInYen) {
    StoreRig rig;
    ASSERT_TRUE(rig.native->areNativeInAppsLoaded());
    EXPECT_EQ(rig.native->Find("gems")->price(), "1,99 €");
    // The store changes its price and starts again, yet the entry loaded first is kept and the old
    // price stays.
    rig.store->catalogue[0].priceText = "2,49 €";
    rig.native->Initialize();
    rig.store->AnswerInitialized();
    EXPECT_EQ(rig.native->Find("gems")->price(), "1,99 €");

    // A copy, so changing the device language here leaves the entry held by the system alone.
    NativeInApp yen = *rig.native->Find("yen");
    yen.deviceLanguage = platform::LanguageCode::JA;
    // Built from the amount 1200.0 and not from the text "JPY 1200": a yen sign and a comma
    // between the thousands.
    EXPECT_EQ(yen.price(), "\u00A51,200");
}

TEST(NativeInAppSystem, AFailedStoreStartIsACriticalErrorAndLeavesTheProductsUnloaded) {
    platform::Engine engine;
    auto store = std::make_shared<ScriptedStoreSdk>();
    auto analytics = std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    auto native = engine.world().CreateGameObject("Store")->AddComponent<NativeInAppSystemEngine>();
    native->SetStore(store);
    native->SetCollaborators(nullptr, analytics, std::make_shared<InAppSettings>());
    native->Initialize();
    store->AnswerInitializeFailed(platform::outside::StoreInitFailure::NoProductsAvailable);
    EXPECT_FALSE(native->areNativeInAppsLoaded());
    const auto errors = analytics->EventsOf<core::analytics_events::ErrorEvent>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Name, "INAPP_SYSTEM_INIT_FAILED");
    EXPECT_EQ(errors[0]->Severity, core::analytics_events::ErrorEvent::ESeverity::Critical);
    // The message puts the reason on a last line of its own; only that ending is pinned, so the
    // text before it may change.
    EXPECT_TRUE(errors[0]->Message->ends_with("\nReason: NoProductsAvailable"));
}

}  // namespace
}  // namespace services::purchases
