/*
 * Drives InAppSystem through purchases paid in a scripted store and answered by a scripted server,
 * up to the analytics events that result. A store delivery leads to a Buy/InApp request, and the
 * tid in its answer is then checked through Buy/Test, which decides whether revenue is reported.
 * The rig wires everything but leaves the store's start unanswered, so a test that wants products
 * has to call AnswerInitialized first. Store outcomes and server replies are queued ahead of the
 * step that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/CheckoutInitiatedEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/kernel/RestartManager.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallTestTid.h"
#include "platform/outside/ScriptedStoreSdk.h"
#include "services/purchases/InAppSystem.h"
#include "services/purchases/NativeInAppSystemEngine.h"

namespace services::purchases {
namespace {

using platform::outside::ScriptedStoreSdk;

// The purchase system over the scripted store; the server answers from a script.
struct InAppRig {
    // The call factories are bound through the rig options, so they are in the container before
    // server.Factory() is handed to the system. A restart manager is optional, and only the test
    // about the inactivity check passes one.
    explicit InAppRig(std::shared_ptr<core::kernel::RestartManager> restartManager = nullptr)
        : server(servertest::ServerLayerRig::Options{.bind = [](platform::DiContainer& c) {
              c.Bind<data::calls::CallInApp::Factory>().AsSingle().NonLazy();
              c.Bind<data::calls::CallTestTid::Factory>().AsSingle().NonLazy();
          }}) {
        server.settings->set_session("S-1");
        auto object = server.engine.world().CreateGameObject("Store");
        native = object->AddComponent<NativeInAppSystemEngine>();
        system = object->AddComponent<InAppSystem>();
        store->catalogue.emplace_back("store.pack", "Pack", "", "$1.99", "USD", 1.99);
        native->SetStore(store);
        // The native component gets no restart manager, so what a test sees change on its manager
        // was done by InAppSystem.
        native->SetCollaborators(nullptr, server.analytics, std::make_shared<InAppSettings>());
        InAppSystem::Collaborators parts;
        parts.nativeStore = native.weak().lock();
        parts.analytics = server.analytics;
        parts.callFactory = server.Factory();
        parts.restartManager = std::move(restartManager);
        system->SetCollaborators(parts);
        native->Initialize();
        system->Initialize();
        product->id = "pack";
        product->code = "PACK";
        product->sku = "store.pack";
        product->resource1 = "gems";
        product->amount1 = 100;
        product->resource2 = "-";
        product->resource3 = "coins";
        product->amount3 = 0;
        server.Frame();
    }

    // Joins an event's name and categories with slashes: the name "pack" with the categories
    // "Shop" and "InApp" gives "pack/Shop/InApp". Without categories the name stands alone.
    std::vector<std::string> Designs() const {
        std::vector<std::string> names;
        for (const auto* e : server.analytics->EventsOf<core::analytics_events::DesignEvent>()) {
            std::string text = e->Name.value_or("");
            for (const auto& c : e->Categories.value_or(std::vector<std::string>{})) text += "/" + c;
            names.push_back(text);
        }
        return names;
    }

    servertest::ServerLayerRig server;
    std::shared_ptr<ScriptedStoreSdk> store = std::make_shared<ScriptedStoreSdk>();
    std::shared_ptr<data::records::sales::InAppStaticModel> product =
        std::make_shared<data::records::sales::InAppStaticModel>();
    platform::Ref<NativeInAppSystemEngine> native;
    platform::Ref<InAppSystem> system;
};

// Covers both overloads of Purchase, chosen by the parameter type of the lambda: one hands back
// the call with its result, here 2, the other a PURCHASE_RESULT. No frame runs before the checks,
// so both callbacks have to run inside Purchase.
TEST(InAppSystem, WithoutStoreProductsThePurchaseEndsAtOnceWithAnError) {
    InAppRig rig;  // the store has not answered its start yet
    std::vector<int> results;
    rig.system->Purchase(rig.product, "Shop",
                         [&](data::calls::CallInApp& call) { results.push_back(call.result); });
    EXPECT_EQ(results, std::vector<int>{2});
    std::vector<PURCHASE_RESULT> finished;
    rig.system->Purchase(rig.product, "Shop", [&](PURCHASE_RESULT r) { finished.push_back(r); });
    EXPECT_EQ(finished, std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::ERROR});
    // The store was never opened, so no checkout may be counted as begun.
    EXPECT_TRUE(rig.server.analytics->EventsOf<core::analytics_events::CheckoutInitiatedEvent>().empty());
}

TEST(InAppSystem, OnlyAPurchaseThatOpenedTheStoreSwitchesTheInactivityCheckBackOn) {
    // Declared before the rig, so the restart manager's world is destroyed after the system that
    // was given the manager.
    platform::Engine owner;
    const auto restart =
        owner.world().CreateGameObject("Restart")->AddComponent<core::kernel::RestartManager>();
    InAppRig rig(restart.weak().lock());
    // Off for a reason of its own (a restart under way): a purchase refused without products keeps it so.
    restart->SetInactivityCheckDisabled(true);
    std::vector<PURCHASE_RESULT> finished;
    rig.system->Purchase(rig.product, "Shop", [&](PURCHASE_RESULT r) { finished.push_back(r); });
    EXPECT_EQ(finished, std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::ERROR});
    EXPECT_TRUE(restart->isInactivityCheckDisabled());

    // The refusal left the flag set, so it is cleared by hand and the second half starts with the
    // check switched on.
    restart->SetInactivityCheckDisabled(false);
    rig.store->AnswerInitialized();
    // Queued before the purchase, so the store answers inside the call and the result can be read
    // without running a frame.
    rig.store->outcomes.push_back(
        {ScriptedStoreSdk::Outcome::Kind::Fail, platform::outside::StorePurchaseFailure::UserCancelled, {}});
    rig.system->Purchase(rig.product, "Shop", [&](PURCHASE_RESULT r) {
        finished.push_back(r);
        EXPECT_FALSE(restart->isInactivityCheckDisabled()) << "on again before the caller hears";
    });
    // The refusal left ERROR in the list, so CANCEL at its end also proves that the second
    // callback ran.
    EXPECT_EQ(finished.back(), PURCHASE_RESULT::CANCEL);
}

TEST(InAppSystem, ASecondTapIsIgnoredAndTheRequestCarriesTheStoreProduct) {
    InAppRig rig;
    // With no outcome queued the first purchase stays open at the store, which is the state a
    // second tap has to meet.
    rig.store->AnswerInitialized();
    std::vector<PURCHASE_RESULT> finished;
    rig.system->Purchase(rig.product, "Shop", [&](PURCHASE_RESULT r) { finished.push_back(r); });
    // This callback would add a CANCEL to the list, so the single SUCCESS expected later shows it
    // was dropped without being told. The context must stay "Shop" as well, not become "Vip".
    rig.system->Purchase(rig.product, "Vip",
                         [&](PURCHASE_RESULT) { finished.push_back(PURCHASE_RESULT::CANCEL); });
    EXPECT_EQ(rig.system->LastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
    EXPECT_EQ(rig.system->context(), "Shop");

    rig.server.Reply("Buy/InApp", R"({"result":1,"tid":"T-1"})");
    rig.server.Reply("Buy/Test", R"({"result":1,"v":false})");
    rig.store->Deliver("store.pack", ScriptedStoreSdk::MakeReceipt("GPA.1", "store.pack", ""));
    rig.server.FramesUntil([&] { return rig.server.SentTo("Buy/Test").size() == 1; });
    // The wait above ends when the check is sent. These extra frames let its answer be handled,
    // without which the missing revenue events below would prove nothing.
    rig.server.Frame(5);
    EXPECT_EQ(finished, std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::SUCCESS});
    const auto sent = rig.server.ParametersSentTo("Buy/InApp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["inApp"], "pack");
    // Price, price text and currency come from the store's catalogue entry, since the rig sets no
    // price on the product.
    EXPECT_EQ(sent[0]["quantity"], "1.99");
    EXPECT_EQ(sent[0]["quantityStrign"], "$1.99");
    EXPECT_EQ(sent[0]["currencyCode"], "USD");
    EXPECT_FALSE(sent[0].contains("key")) << "an empty signature sends no key";
    EXPECT_EQ(rig.server.ParametersSentTo("Buy/Test")[0]["tid"], "T-1");
    // The check answered false: its success is reported, the revenue is not.
    const auto designs = rig.Designs();
    EXPECT_NE(std::find(designs.begin(), designs.end(), "pack/InApps/Server/Success"), designs.end());
    EXPECT_EQ(std::find(designs.begin(), designs.end(), "pack/Shop/InApp"), designs.end());
    EXPECT_TRUE(rig.server.analytics->EventsOf<core::analytics_events::ResourceEvent>().empty());
}

TEST(InAppSystem, AFailedServerCallEndsWithAnErrorAndANewPurchaseMayStart) {
    InAppRig rig;
    rig.store->AnswerInitialized();
    // A default outcome is a delivery, so the store part succeeds and only the server part can
    // fail.
    rig.store->outcomes.push_back({});
    std::vector<int> results;
    rig.system->Purchase(rig.product, "Shop",
                         [&](data::calls::CallInApp& call) { results.push_back(call.result); });
    rig.server.FramesUntil([&] { return !results.empty(); }, 3000);  // no answer: the connection fails
    // A lost connection is reported as 0, unlike the 2 given when the store has no products.
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(rig.system->LastPurchaseResult(), PURCHASE_RESULT::ERROR);

    rig.server.Reply("Buy/InApp", R"({"result":1,"tid":"T-2"})");
    rig.server.Reply("Buy/Test", R"({"result":1,"v":true})");
    rig.store->outcomes.push_back({});
    // The failed purchase must have been closed by now. If it still counted as open, this one
    // would be ignored like a second tap and the list would never reach two results.
    rig.system->Purchase(rig.product, "Shop",
                         [&](data::calls::CallInApp& call) { results.push_back(call.result); });
    rig.server.FramesUntil([&] { return results.size() == 2; });
    // Waited for separately, because the resource event depends on the Buy/Test answer and may
    // come later than the caller's result.
    rig.server.FramesUntil(
        [&] { return !rig.server.analytics->EventsOf<core::analytics_events::ResourceEvent>().empty(); });
    EXPECT_EQ(results.back(), 1);
    // Slot 1 grants gems; slot 2 is empty and slot 3 grants nothing: one resource event.
    const auto resources = rig.server.analytics->EventsOf<core::analytics_events::ResourceEvent>();
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0]->ResourceType, "gems");
    // The item type is the context passed to Purchase, not the product id.
    EXPECT_EQ(resources[0]->ItemType, "Shop");
}

}  // namespace
}  // namespace services::purchases
