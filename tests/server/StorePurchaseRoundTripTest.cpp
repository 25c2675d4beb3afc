// A store purchase from the client's purchase system to the local server over loopback: the store stand-in
// delivers, the server verifies the receipt and credits the account once, and analytics records it.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "data/account/UserModel.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallRefreshSales.h"
#include "data/calls/CallTestTid.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/CallSecuritySigner.h"
#include "data/server/CallTestRig.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "data/server/StringCipher.h"
#include "framework_extras/wiring/DISalesInstaller.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/outside/ScriptedStoreSdk.h"
#include "platform/prefs/MemoryPreferences.h"
#include "services/purchases/InAppSystem.h"
#include "services/purchases/NativeInAppSystemEngine.h"
#include "services/purchases/SalesSystem.h"

namespace {

using platform::outside::ScriptedStoreSdk;
using platform::outside::StorePurchaseFailure;
using servertest::Json;
using services::purchases::PURCHASE_RESULT;

// The server's document, the store's catalogue, the client's product and the receipts all use this
// id, which ties one purchase together across them.
constexpr const char* kSku = "store.pack";

// The rig's document with a store id for its product and one running sale of it.
std::string Document() {
    Json document = Json::parse(servertest::kDocument);
    document["gameData"]["inApps"]["pack"]["sku"] = kSku;
    // The rig's clock starts at 1,700,000,000, which lies between these two dates, so the sale is
    // running.
    document["gameData"]["sales"] = {
        {"spring", {{"in_app", "pack"}, {"start_date", 0}, {"end_date", 2000000000}}}};
    return document.dump();
}

// The client side of a purchase: the store engine, the purchase and sales systems and the models
// they fill, wired to one registered account. The `server` passed in is kept by reference, so each
// test declares it before the rig and it outlives the rig.
struct PurchaseRig {
    // The order matters: bindings come before Finalize, resolving after it, and the collaborators
    // are set before either system is initialised. The account is registered last, and only then
    // can the client make calls in its name.
    explicit PurchaseRig(servertest::ServerRig& server)
        : server(server), call(servertest::SignedClientOptions(server)) {
        // Replies read the server-side state into the one live model.
        scene
            .BindInterfacesAndSelfTo<data::gamedata::TemplateGameDynamicModel,
                                     data::gamedata::IGameDynamicModel>()
            .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameDynamicModel,
                                                    data::gamedata::IGameDynamicModel>)
            .AsSingle();
        // The tests read `user` directly, so the container must hand out this very instance for
        // replies to show up in it.
        scene.Bind<data::account::UserModel>().FromInstance(user);
        scene.Bind<data::gamedata::IGameStaticModel>().FromInstance(
            std::static_pointer_cast<data::gamedata::IGameStaticModel>(staticData));
        scene.Bind<platform::IPreferences>().FromInstance(
            std::static_pointer_cast<platform::IPreferences>(preferences));
        scene.Bind<data::calls::CallInApp::Factory>().AsSingle().NonLazy();
        scene.Bind<data::calls::CallTestTid::Factory>().AsSingle().NonLazy();
        scene.Bind<data::calls::CallPurchaseSale::Factory>().AsSingle().NonLazy();
        scene.Bind<data::calls::CallRefreshSales::Factory>().AsSingle().NonLazy();
        auto object = call.engine.world().CreateGameObject("Store");
        nativeStore = object->AddComponent<services::purchases::NativeInAppSystemEngine>();
        inApps = object->AddComponent<services::purchases::InAppSystem>();
        scene.Bind<services::purchases::INativeInAppSystem>().FromInstance(
            platform::Ref<services::purchases::INativeInAppSystem>(nativeStore));
        framework_extras::wiring::DISalesInstaller sales;
        scene.Install(sales);
        scene.Finalize();
        dynamicData = scene.Resolve<data::gamedata::TemplateGameDynamicModel>();

        nativeStore->SetStore(store);
        nativeStore->SetCollaborators(nullptr, call.analytics,
                                      std::make_shared<services::purchases::InAppSettings>());
        services::purchases::InAppSystem::Collaborators collaborators;
        // The purchase system gets the same engine object that the container offers under its
        // interface, so both routes lead to one store state.
        collaborators.nativeStore = nativeStore.weak().lock();
        collaborators.analytics = call.analytics;
        collaborators.callFactory = call.factory;
        collaborators.staticData = staticData;
        inApps->SetCollaborators(collaborators);
        salesSystem = scene.Resolve<services::purchases::SalesSystem>();

        // The catalogue is filled before the engine initialises, so the product is there when the
        // store answers. The scripted store answers when the test tells it to, not by itself.
        store->catalogue.emplace_back(kSku, "Pack", "Gems and coins", "$1.99", "USD", 1.99);
        nativeStore->Initialize();
        store->AnswerInitialized();
        inApps->Initialize();
        // Mirrors the "pack" entry of the server's document: 100 gems, 5 coins and "-" in the
        // third place. The two are separate copies, so a change to one has to be made in the
        // other.
        product->id = "pack";
        product->code = "PACK";
        product->sku = kSku;
        product->resource1 = "gems";
        product->amount1 = 100;
        product->resource2 = "coins";
        product->amount2 = 5;
        product->resource3 = "-";
        staticData->SetInApp("pack", product);

        // Registration goes through the rig's own HTTP client. The session is then given to the
        // call engine, so its signed calls act for the same account that Resources later asks
        // about.
        const Json registered = server.Post("User/Register", Json{{"device", "Rig Device"}});
        call.serverSettings->set_session(registered["session"].get<std::string>());
        accountId = registered["player"]["id_user"].get<std::string>();
    }

    template <class Done>
    bool Until(Done done) {
        // Replies are handled while frames run, so a test has to wait through here; a plain sleep
        // would not move a call forward.
        return servertest::Pump([this] { call.Frame(); }, done);
    }
    // A few more frames, for answers that should not come.
    void Settle() {
        // Thirty frames with 2 ms between them give a stray answer at least 60 ms to arrive. It is
        // a bounded wait, since there is no event to wait for.
        for (int i = 0; i < 30; ++i) {
            call.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Asks the server what the account holds, independently of the client's live record, by
    // logging in again. The session in that reply is not passed on to the call engine.
    Json Resources() {
        return server.Post("User/Login", Json{{"id_user", accountId}})["player"]["resources"];
    }

    std::vector<std::string> DesignNames() const {
        std::vector<std::string> names;
        for (const auto* e : call.analytics->EventsOf<core::analytics_events::DesignEvent>()) {
            // Joins the name and its categories with slashes: "store.pack" with InApps, Client and
            // Start becomes "store.pack/InApps/Client/Start". A missing name counts as empty and
            // missing categories as none.
            std::string text = e->Name.value_or("");
            for (const auto& category : e->Categories.value_or(std::vector<std::string>{}))
                text += "/" + category;
            names.push_back(text);
        }
        return names;
    }

    servertest::ServerRig& server;
    // Declared before `scene`, which is built on this rig's container and has to be destroyed
    // before it.
    calltest::Rig call;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<data::gamedata::TemplateGameDynamicModel> dynamicData;
    std::shared_ptr<data::gamedata::TemplateGameStaticModel> staticData =
        std::make_shared<data::gamedata::TemplateGameStaticModel>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<ScriptedStoreSdk> store = std::make_shared<ScriptedStoreSdk>();
    std::shared_ptr<data::records::sales::InAppStaticModel> product =
        std::make_shared<data::records::sales::InAppStaticModel>();
    platform::DiContainer scene{call.container.get()};
    platform::Ref<services::purchases::NativeInAppSystemEngine> nativeStore;
    platform::Ref<services::purchases::InAppSystem> inApps;
    std::shared_ptr<services::purchases::SalesSystem> salesSystem;
    std::string accountId;
};

servertest::ServerRig::Options RigOptions() {
    servertest::ServerRig::Options options;
    options.document = Document();
    return options;
}

// Follows one receipt twice through the whole path. The first round checks the credit, the
// analytics and the confirmation to the store; the second shows that the server recognises a
// receipt it has already redeemed.
TEST(StorePurchaseRoundTrip, TheStoreDeliversTheServerCreditsOnceAndAnalyticsRecordTheRevenue) {
    servertest::ServerRig server(RigOptions());
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    PurchaseRig rig(server);
    const std::string receipt = ScriptedStoreSdk::MakeReceipt("GPA.7", kSku);
    // The scripted outcome has to be queued before Purchase, which consumes it when it reaches the
    // store.
    rig.store->outcomes.push_back({ScriptedStoreSdk::Outcome::Kind::Deliver, {}, receipt});

    std::vector<int> results;
    rig.inApps->Purchase(rig.product, "Shop",
                         [&](data::calls::CallInApp& call) { results.push_back(call.result); });
    ASSERT_TRUE(rig.Until([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_EQ(rig.inApps->LastPurchaseResult(), PURCHASE_RESULT::SUCCESS);
    // 50 gems at registration plus the pack's 100.
    EXPECT_EQ(rig.user->resources.at("gems").Value(), 150) << "the reply fills the live account record";
    // Waited for separately, because the purchase callback having run does not prove that the
    // revenue event has been recorded.
    ASSERT_TRUE(rig.Until(
        [&] { return !rig.call.analytics->EventsOf<core::analytics_events::BusinessEvent>().empty(); }));
    // Compared as a whole list, so a missing, repeated or reordered event fails as well. The
    // client's steps with the store come before those with the server.
    EXPECT_EQ(rig.DesignNames(),
              (std::vector<std::string>{"store.pack/InApps/Client/Start", "store.pack/InApps/Client/Try",
                                        "store.pack/InApps/Client/Success", "pack/InApps/Server/Started",
                                        "pack/InApps/Server/Success", "pack/Shop/InApp"}));
    const auto business = rig.call.analytics->EventsOf<core::analytics_events::BusinessEvent>();
    // The receipt is JSON whose "Payload" is itself JSON in a string, hence the two parses. The
    // event carries the inner "json" text, not the whole receipt.
    EXPECT_EQ(business[0]->Receipt, Json::parse(Json::parse(receipt)["Payload"].get<std::string>())["json"]);
    EXPECT_EQ(business[0]->Signature, "sig");
    EXPECT_EQ(rig.call.analytics->EventsOf<core::analytics_events::ResourceEvent>().size(), 2u);
    // The confirmation is the last thing the store was asked to do, so it came after the delivery.
    EXPECT_EQ(rig.store->log.Texts().back(), "ConfirmPendingPurchase product=store.pack");

    // The same purchase delivered again (a store that replays its receipt) is refused and credits nothing.
    rig.store->outcomes.push_back({ScriptedStoreSdk::Outcome::Kind::Deliver, {}, receipt});
    rig.inApps->Purchase(rig.product, "Shop", [&](data::calls::CallInApp& call) {
        // Packs both numbers into one value: result 2 with error code 803 is stored as 2803.
        results.push_back(call.result * 1000 + call.errorCode);
    });
    ASSERT_TRUE(rig.Until([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1], 2 * 1000 + 803);
    EXPECT_EQ(rig.inApps->LastPurchaseResult(), PURCHASE_RESULT::ERROR);
    // One credit only: 10 + 5 coins and 50 + 100 gems. A second one would have shown 20 and 250.
    EXPECT_EQ(rig.Resources(), (Json{{"coins", 15}, {"gems", 150}}));
}

// Covers a delivery that arrives without a Purchase call behind it. Two restarts with the same
// receipt show that it is credited at the first and only confirmed at the second.
TEST(StorePurchaseRoundTrip, ADeliveryNoPurchaseWaitedForIsRedeemedAtTheNextStoreStartThenConfirmed) {
    servertest::ServerRig server(RigOptions());
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    PurchaseRig rig(server);
    const std::string receipt = ScriptedStoreSdk::MakeReceipt("GPA.9", kSku);
    // Paid for in an earlier run, never confirmed: the store hands it out again once started.
    const auto restartStore = [&] {
        // A new store object stands for a new run; it keeps the catalogue but none of the earlier
        // log. The store answers last, after both systems are initialised, so the delivery it
        // hands out finds them ready. The constructor can answer earlier because its store was
        // given nothing unconfirmed.
        auto store = std::make_shared<ScriptedStoreSdk>();
        store->catalogue = rig.store->catalogue;
        store->unconfirmed[kSku] = receipt;
        rig.nativeStore->SetStore(store);
        rig.nativeStore->Initialize();
        rig.inApps->Initialize();
        store->AnswerInitialized();
        return store;
    };

    const auto store = restartStore();
    // No frame has run since the restart, so the server's reply cannot have been handled yet.
    // Confirming at this point would lose the purchase if the credit then failed.
    EXPECT_EQ(store->unconfirmed.size(), 1u) << "not confirmed before the server has credited it";
    EXPECT_EQ(rig.nativeStore->lastPurchaseResult(), PURCHASE_RESULT::ERROR) << "no purchase was made";
    // The entry disappears on confirmation, so an empty map means that the server's answer has
    // been processed.
    ASSERT_TRUE(rig.Until([&] { return store->unconfirmed.empty(); }));
    EXPECT_EQ(rig.user->resources.at("gems").Value(), 150) << "the reply fills the live account record";
    EXPECT_TRUE(rig.nativeStore->unclaimedDeliveries().empty());

    // The store replays the same receipt: the server refuses it as redeemed, and it is confirmed for good.
    const auto replayed = restartStore();
    // A refused receipt must be confirmed as well, or the store would hand it out at every start.
    ASSERT_TRUE(rig.Until([&] { return replayed->unconfirmed.empty(); }));
    EXPECT_EQ(replayed->log.Texts().back(), "ConfirmPendingPurchase product=store.pack");
    // Still a single pack on top of the starting 10 coins and 50 gems, after two deliveries.
    EXPECT_EQ(rig.Resources(), (Json{{"coins", 15}, {"gems", 150}}));
}

TEST(StorePurchaseRoundTrip, ACancelledPurchaseNeverReachesTheServerAndChangesNothing) {
    servertest::ServerRig server(RigOptions());
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    PurchaseRig rig(server);
    // Taken after the rig has registered its account, so those rows are part of both texts.
    const std::string before = server.Stored();
    rig.store->outcomes.push_back(
        {ScriptedStoreSdk::Outcome::Kind::Fail, StorePurchaseFailure::UserCancelled, {}});

    std::vector<PURCHASE_RESULT> results;
    rig.inApps->Purchase(rig.product, "Shop", [&](PURCHASE_RESULT r) { results.push_back(r); });
    // Nothing further is expected, so there is no condition to wait for; the frames give an
    // unwanted retry or server call time to show.
    rig.Settle();
    EXPECT_EQ(results, std::vector<PURCHASE_RESULT>{PURCHASE_RESULT::CANCEL});
    EXPECT_EQ(rig.inApps->LastPurchaseResult(), PURCHASE_RESULT::CANCEL);
    EXPECT_EQ(rig.nativeStore->attempts(), 1) << "a cancelled purchase is not retried";
    // Compared before Resources, whose login is a server call of its own and must not blur the
    // result.
    EXPECT_EQ(server.Stored(), before);
    EXPECT_EQ(rig.Resources(), (Json{{"coins", 10}, {"gems", 50}}));
}

// Takes the sale through its whole life: refresh assigns it, a purchase uses it up, and a further
// attempt finds nothing to buy.
TEST(StorePurchaseRoundTrip, ASaleIsAssignedBoughtOnceAndThenNoLongerOffered) {
    servertest::ServerRig server(RigOptions());
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    PurchaseRig rig(server);
    int refreshed = 0;
    // A failure sets -1, which never equals 1, so the wait below runs out and the assertion fails.
    rig.salesSystem->Refresh([&] { ++refreshed; }, [&] { refreshed = -1; });
    ASSERT_TRUE(rig.Until([&] { return refreshed == 1; }));
    EXPECT_EQ(rig.preferences->GetString("CURRENT_SALE", ""), "spring");
    ASSERT_NE(rig.scene.Resolve<data::gamedata::IWarehouse<data::records::sales::ISale>>()->Find(
                  std::string("spring")),
              nullptr);

    std::vector<std::string> outcomes;
    rig.store->outcomes.push_back({});
    rig.salesSystem->Purchase(
        "spring",
        [&](data::calls::CallPurchaseSale& call) {
            // `noSales` is read from the reply to the purchase itself, so the client learns
            // without another refresh that nothing is left.
            outcomes.push_back(call.noSales ? "bought, none left" : "bought");
        },
        [&] { outcomes.push_back("failed"); });
    ASSERT_TRUE(rig.Until([&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes[0], "bought, none left");
    EXPECT_EQ(rig.salesSystem->LastOperationError, services::purchases::SalesSystem::EError::NONE);
    // The sale refers to "pack", so it grants the same 5 coins and 100 gems as a direct purchase.
    EXPECT_EQ(rig.Resources(), (Json{{"coins", 15}, {"gems", 150}}));
    EXPECT_EQ(rig.dynamicData->GetSalesCount(), 0);

    // The sale is gone from the warehouse: a second purchase fails at once, without the store.
    rig.salesSystem->Purchase("spring", nullptr, [&] { outcomes.push_back("failed"); });
    // Checked with no frame in between: the failure has to be reported inside the Purchase call.
    // The empty pending list then shows that no request is waiting at the store.
    EXPECT_EQ(outcomes.back(), "failed");
    EXPECT_EQ(rig.store->Pending().size(), 0u);
}

}  // namespace
