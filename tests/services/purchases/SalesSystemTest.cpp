/*
 * Follows SalesSystem through the purchase of one sale and checks what each ending reports and
 * remembers. The store is asked first, then Sales/Purchase redeems the delivery, then Buy/Test
 * checks the returned tid, and a failure at any of these stages stops the purchase there. The rig
 * prepares the sale "spring" with loaded store products, and Buy runs a purchase until one of its
 * callbacks has fired. Store outcomes and server replies must be queued before Buy, which consumes
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "data/ServerLayerRig.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallTestTid.h"
#include "data/gamedata/DataWarehouse.h"
#include "data/records/sales/SaleDynamicModel.h"
#include "platform/outside/ScriptedStoreSdk.h"
#include "services/analytics/FunnelSystem.h"
#include "services/purchases/NativeInAppSystemEngine.h"
#include "services/purchases/SalesSystem.h"

namespace services::purchases {
namespace {

namespace ae = core::analytics_events;
using data::records::sales::ISale;
using platform::outside::ScriptedStoreSdk;
using platform::outside::StorePurchaseFailure;
using Outcome = ScriptedStoreSdk::Outcome;
using EError = SalesSystem::EError;

// Every sale is paid through the one product.
class OneProductWarehouse final : public data::gamedata::DataWarehouse<ISale> {
  public:
    explicit OneProductWarehouse(std::shared_ptr<data::records::sales::InAppStaticModel> product)
        : product_(std::move(product)) {}

  protected:
    // Gives each model the shared product whatever its in_app field names, so the rig needs no
    // product table. Returning true reports the references as resolved.
    bool ResolveModelReferences(const Model& model) override {
        model->SetInApp(product_);
        return true;
    }

  private:
    std::shared_ptr<data::records::sales::InAppStaticModel> product_;
};

// The sales system over the scripted store with one sale, "spring"; the server answers from a script.
struct SalesRig {
    // funnel is an index into the names "organic" and "paid" set up below: 0 is organic, 1 is
    // paid, and -1 leaves the user outside any funnel.
    explicit SalesRig(int funnel)
        : server(servertest::ServerLayerRig::Options{.bind = [](platform::DiContainer& c) {
              c.Bind<data::calls::CallPurchaseSale::Factory>().AsSingle().NonLazy();
              c.Bind<data::calls::CallTestTid::Factory>().AsSingle().NonLazy();
          }}) {
        server.settings->set_session("S-1");
        product->id = "pack";
        product->code = "PACK";
        product->sku = "store.pack";
        product->resource1 = "gems";
        product->amount1 = 100;
        store->catalogue.emplace_back("store.pack", "Pack", "", "$4.99", "USD", 4.99);
        native = server.engine.world().CreateGameObject("Store")->AddComponent<NativeInAppSystemEngine>();
        native->SetStore(store);
        native->SetCollaborators(nullptr, server.analytics, std::make_shared<InAppSettings>());
        native->Initialize();
        // The products have to be loaded before a purchase, or it would fail without opening the
        // store.
        store->AnswerInitialized();

        server.User()->funnel = funnel;
        auto record = std::make_shared<data::records::sales::SaleDynamicModel>();
        record->id = "spring";
        record->in_app = "pack";
        // Stored before RefreshWarehouses runs, since that step takes the sales from the dynamic
        // data and makes them purchasable.
        server.DynamicData()->SetSale("spring", record);
        SalesSystem::Collaborators parts;
        parts.warehouse = std::make_shared<OneProductWarehouse>(product);
        parts.callFactory = server.Factory();
        parts.dynamicModel = server.DynamicData();
        parts.nativeStore = native.weak().lock();
        parts.analytics = server.analytics;
        parts.user = server.User();
        parts.funnel = std::make_shared<analytics::FunnelSystem>(
            std::make_shared<analytics::FunnelSettings>(analytics::FunnelSettings{{"organic", "paid"}}),
            server.User());
        parts.preferences = server.preferences;
        system = std::make_shared<SalesSystem>(parts);
        system->Initialize();
        system->RefreshWarehouses();
        // Drops the events raised while setting up, so the tests count only those of their own
        // purchase.
        server.analytics->Clear();
        server.Frame();
    }

    // Runs one purchase of "spring" to its end: "bought" or "failed".
    std::string Buy() {
        // Stays empty until a callback runs, which makes it the stop condition as well as the
        // result. A purchase that fails inside the call has already filled it before the first
        // frame.
        std::string outcome;
        system->Purchase(
            "spring", [&](data::calls::CallPurchaseSale&) { outcome = "bought"; },
            [&] { outcome = "failed"; });
        server.FramesUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    // Writes each event as its name followed by its categories, as in "spring/Sales/Canceled".
    std::vector<std::string> Designs() const {
        std::vector<std::string> names;
        for (const auto* e : server.analytics->EventsOf<ae::DesignEvent>()) {
            std::string text = e->Name.value_or("");
            for (const auto& c : e->Categories.value_or(std::vector<std::string>{})) text += "/" + c;
            names.push_back(text);
        }
        return names;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        // The sales system's own; the store and the call engine report theirs too.
        for (const auto* e : server.analytics->EventsOf<ae::ErrorEvent>()) {
            // An event without a name is skipped too, which also makes the dereference in the
            // second test valid.
            if (!e->Name || !e->Name->starts_with("SALE_ERROR_")) continue;
            // Any severity other than Error is written as "Info".
            errors.push_back(e->Name.value_or("") + " " +
                             (e->Severity == ae::ErrorEvent::ESeverity::Error ? "Error" : "Info") + ": " +
                             e->Message.value_or(""));
        }
        return errors;
    }

    servertest::ServerLayerRig server;
    std::shared_ptr<ScriptedStoreSdk> store = std::make_shared<ScriptedStoreSdk>();
    std::shared_ptr<data::records::sales::InAppStaticModel> product =
        std::make_shared<data::records::sales::InAppStaticModel>();
    platform::Ref<NativeInAppSystemEngine> native;
    std::shared_ptr<SalesSystem> system;
};

// Sale ids only: the store layer's own client events are not the sales system's.
std::vector<std::string> SaleDesigns(const SalesRig& rig) {
    std::vector<std::string> sales;
    for (const auto& name : rig.Designs()) {
        // The slash is part of the match, so a longer id that merely begins with "spring" would
        // not count.
        if (name.starts_with("spring/")) sales.push_back(name);
    }
    return sales;
}

TEST(SalesSystem, EachWayAPurchaseEndsIsReportedAndRemembered) {
    const Outcome fail{Outcome::Kind::Fail, StorePurchaseFailure::Unknown, {}};
    const Outcome cancel{Outcome::Kind::Fail, StorePurchaseFailure::UserCancelled, {}};
    // One row per ending: what the store and server answer, then the outcome, the remembered
    // errors and the exact events expected.
    struct Case {
        const char* name;
        int funnel;
        std::vector<Outcome> store;
        std::vector<std::pair<std::string, std::string>> replies;
        std::string outcome;
        EError error;
        int serverError;
        std::vector<std::string> designs;
        std::vector<std::string> errors;
    };
    // The rows also fix how loud each ending is. A cancel gives design events and no error event,
    // and the funnel adds a second design event only when there is one. A store failure and a
    // refused check are errors of severity Info, a server refusal is an Error. The store failure
    // queues two failures so that a retry fails as well.
    const std::vector<Case> cases = {
        {"cancelled in a funnel",
         1,
         {cancel},
         {},
         "failed",
         EError::NATIVE_CANCELED,
         0,
         {"spring/Sales/Canceled", "spring/Sales/paid/Canceled"},
         {}},
        {"cancelled without a funnel",
         -1,
         {cancel},
         {},
         "failed",
         EError::NATIVE_CANCELED,
         0,
         {"spring/Sales/Canceled"},
         {}},
        {"store failure",
         0,
         {fail, fail},
         {},
         "failed",
         EError::NATIVE_ERROR,
         0,
         {},
         {"SALE_ERROR_NATIVE_ERROR Info: Failed to purchase sale with error NATIVE_ERROR"}},
        {"server refusal",
         0,
         {Outcome{}},
         {{"Sales/Purchase", R"({"result":2,"errorCode":803})"}},
         "failed",
         EError::SERVER_ERROR,
         803,
         {},
         {"SALE_ERROR_SERVER_ERROR Error: Failed to purchase sale with error SERVER_ERROR"}},
        {"check refused",
         0,
         {Outcome{}},
         {{"Sales/Purchase", R"({"result":1,"tid":"T-1"})"}, {"Buy/Test", R"({"result":2,"errorCode":800})"}},
         "failed",
         EError::INVALID_TOKEN,
         800,
         {},
         {"SALE_ERROR_INVALID_TOKEN Info: Failed to purchase sale with error INVALID_TOKEN"}},
        {"check answers v false, which still confirms",
         0,
         {Outcome{}},
         {{"Sales/Purchase", R"({"result":1,"tid":"T-1"})"}, {"Buy/Test", R"({"result":1,"v":false})"}},
         "bought",
         EError::NONE,
         0,
         {"spring/Sales/organic/Purchased"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so remembered errors, queued answers and events cannot leak
        // from one row into the next.
        SalesRig rig(c.funnel);
        rig.store->outcomes.assign(c.store.begin(), c.store.end());
        for (const auto& [route, body] : c.replies) rig.server.Reply(route, body);
        EXPECT_EQ(rig.Buy(), c.outcome);
        EXPECT_EQ(rig.system->LastOperationError, c.error);
        // Filled only when the server itself refused, by either request: 803 from Sales/Purchase,
        // 800 from Buy/Test. A failure in the store leaves it at 0.
        EXPECT_EQ(rig.system->LastServerErrorCode, c.serverError);
        EXPECT_EQ(SaleDesigns(rig), c.designs);
        EXPECT_EQ(rig.Errors(), c.errors);
        // A cancel and a store failure end before anything is delivered, so nothing is sent to
        // redeem. A refused check comes after Sales/Purchase and still counts one request there.
        const bool reachedStore = c.error != EError::NATIVE_CANCELED && c.error != EError::NATIVE_ERROR;
        EXPECT_EQ(rig.server.SentTo("Sales/Purchase").size(), reachedStore ? 1u : 0u);
        // Revenue is reported once and only for a bought sale, so a refused check gives none
        // although Sales/Purchase itself succeeded.
        EXPECT_EQ(rig.server.analytics->EventsOf<ae::BusinessEvent>().size(),
                  c.outcome == "bought" ? 1u : 0u);
    }
}

TEST(SalesSystem, ASaleNotOnOfferFailsAtOnceAndKeepsTheLastError) {
    SalesRig rig(0);
    // A cancelled purchase first leaves a known value in LastOperationError, which the refusal
    // below must not overwrite.
    rig.store->outcomes.push_back({Outcome::Kind::Fail, StorePurchaseFailure::UserCancelled, {}});
    ASSERT_EQ(rig.Buy(), "failed");
    ASSERT_EQ(rig.system->LastOperationError, EError::NATIVE_CANCELED);
    rig.server.analytics->Clear();

    bool failed = false;
    // No sale with this id was stored. The success callback is null because this path must not
    // reach it.
    rig.system->Purchase("autumn", nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed) << "told at once";
    // A caller cannot tell this refusal from LastOperationError, which still describes the
    // purchase before it.
    EXPECT_EQ(rig.system->LastOperationError, EError::NATIVE_CANCELED);
    // Such a refusal is reported to nobody but the caller: no event of any type is recorded.
    EXPECT_TRUE(rig.server.analytics->events.empty());
    EXPECT_TRUE(rig.store->log.Texts().back().starts_with("InitiatePurchase")) << "the store is not asked";
}

}  // namespace
}  // namespace services::purchases
