// The purchases front: the loading popup covers each purchase, and once it has hidden at most one of the
// caller's responses runs, chosen by the purchase's result; gems purchases always report "SHOP".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/calls/CallInApp.h"
#include "data/calls/CallInGame.h"
#include "salon/game/boosters/BoosterTestDoubles.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "services/purchases/IInAppSystem.h"
#include "services/purchases/IInGameSystem.h"

namespace salon::game::purchases {
namespace {

namespace sp = services::purchases;

// Keeps each purchase's end for the test to deliver.
struct Store : sp::IInAppSystem {
    std::vector<std::string> started;
    // Holds a single callback: a second purchase replaces the first, so a test ends one before it
    // starts another.
    sp::OnPurchaseEnds pending;
    std::shared_ptr<data::records::sales::InAppStaticModel> InApp() const override { return nullptr; }
    sp::PURCHASE_RESULT LastPurchaseResult() const override { return sp::PURCHASE_RESULT::SUCCESS; }
    // This overload records nothing, so a service that called it would leave started empty and
    // fail the tests.
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel>, const std::string&,
                  sp::OnPurchase) override {}
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp, const std::string& context,
                  sp::OnPurchaseEnds onEnds) override {
        // Joins product id and context in one string, such as "no_ads Vip", so one comparison
        // covers both. The product must not be null.
        started.push_back(inApp->id.value_or("?") + " " + context);
        pending = std::move(onEnds);
    }
    // Delivers the result at a moment the test picks. A purchase has to have started first,
    // because that is what sets pending.
    void End(int result) {
        data::calls::CallInApp call;
        call.result = result;
        pending(call);
    }
};

// The same double for gems purchases, with its own callback and record types; keeping it apart
// from the store shows which of the two a purchase reached.
struct GemsShop : sp::IInGameSystem {
    std::vector<std::string> started;
    sp::OnInGamePurchaseEnds pending;
    std::shared_ptr<data::gamedata::InGameStaticModel> InGame() const override { return nullptr; }
    sp::PURCHASE_RESULT LastPurchaseResult() const override { return sp::PURCHASE_RESULT::SUCCESS; }
    void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel>, const std::string&,
                  sp::OnPurchase) override {}
    void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame, const std::string& context,
                  sp::OnInGamePurchaseEnds onEnds) override {
        started.push_back(inGame->id.value_or("?") + " " + context);
        pending = std::move(onEnds);
    }
    void End(int result) {
        data::calls::CallInGame call;
        call.result = result;
        pending(call);
    }
};

struct PurchasesRig {
    // The members declared below are initialised before this body runs, so data, popups, store and
    // gems already exist when they are handed to the service. The two lambdas capture the rig
    // itself, so it must outlive their use.
    PurchasesRig() {
        auto inApp = std::make_shared<rules::VeskoInAppStaticModel>();
        inApp->id = "no_ads";
        data->inApps["no_ads"] = inApp;
        auto inGame = std::make_shared<data::gamedata::InGameStaticModel>();
        inGame->id = "GEMS_PACK";
        data->inGames["GEMS_PACK"] = inGame;
        service = std::make_shared<PurchasesService>(
            PurchasesService::Ports{.popups = [this] { return popups; },
                                    .inAppSystem = [this]() -> sp::IInAppSystem* { return store.get(); },
                                    .inGameSystem = gems,
                                    .gameStaticModel = data});
    }

    // Makes a response that only notes its name, so heard shows which responses ran and in what
    // order. Only the pointer is captured, which suits the string literals passed in.
    PurchasesService::Response Mark(const char* name) {
        return [this, name] { heard.push_back(name); };
    }

    std::shared_ptr<VeskoGameStaticModel> data = std::make_shared<VeskoGameStaticModel>();
    std::shared_ptr<boostertest::Popups> popups = std::make_shared<boostertest::Popups>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<GemsShop> gems = std::make_shared<GemsShop>();
    std::shared_ptr<PurchasesService> service;
    std::vector<std::string> heard;
};

// 1 runs success, 2 runs fail and -1 runs cancel, while -2 and 0 run none of them. A new rig for
// each row keeps one result from leaking into the next.
TEST(PurchasesService, EachStoreResultRunsItsOneResponseOnlyOnceTheLoadingPopupHasHidden) {
    struct Case {
        int result;
        std::vector<std::string> heard;
    };
    for (const Case& c :
         {Case{1, {"success"}}, Case{2, {"fail"}}, Case{-1, {"cancel"}}, Case{-2, {}}, Case{0, {}}}) {
        SCOPED_TRACE(c.result);
        PurchasesRig rig;
        rig.service->PurchaseInApp({"no_ads", "Vip"}, rig.Mark("success"), rig.Mark("fail"),
                                   rig.Mark("cancel"));
        ASSERT_EQ(rig.store->started, std::vector<std::string>{"no_ads Vip"})
            << "started once the popup showed";
        // The result arrives while the popup is still up. It must start the hiding and hold the
        // response back until FinishHiding, which the checks on both sides of that call pin down.
        rig.store->End(c.result);
        EXPECT_EQ(rig.popups->trace, (std::vector<std::string>{"show loading", "hide loading"}));
        EXPECT_TRUE(rig.heard.empty()) << "nothing runs while the popup hides";
        rig.popups->FinishHiding();
        EXPECT_EQ(rig.heard, c.heard);
    }
}

TEST(PurchasesService, AGemsPurchaseReportsTheShopContextWhateverTheScreen) {
    PurchasesRig rig;
    // The caller passes FURNITURE, yet the shop must hear SHOP: the context is replaced on the
    // way, unlike for the in-app purchase, where Vip arrives unchanged.
    rig.service->PurchaseInGame({"GEMS_PACK", "FURNITURE"}, rig.Mark("success"), rig.Mark("fail"),
                                rig.Mark("cancel"));
    EXPECT_EQ(rig.gems->started, std::vector<std::string>{"GEMS_PACK SHOP"});
    rig.gems->End(1);
    rig.popups->FinishHiding();
    EXPECT_EQ(rig.heard, std::vector<std::string>{"success"});
    // The lookup returns the very object in the game data, and null for an id that is not there.
    EXPECT_EQ(rig.service->GetInGame("GEMS_PACK"), rig.data->inGames.find("GEMS_PACK")->second);
    EXPECT_EQ(rig.service->GetInGame("NONE"), nullptr);
}

// An id without a record still goes through the popup and ends in the fail response. Neither
// double is called, so no End is needed here to deliver a result.
TEST(PurchasesService, AnUnknownProductFailsBehindThePopupWithoutReachingTheStore) {
    PurchasesRig rig;
    rig.service->PurchaseInApp({"missing", "Vip"}, rig.Mark("success"), rig.Mark("fail"), nullptr);
    // Null is accepted for responses that are not expected to run, here success and cancel.
    rig.service->PurchaseInGame({"missing", ""}, nullptr, rig.Mark("fail"), nullptr);
    // One call lets both purchases finish, so two fail entries are expected.
    rig.popups->FinishHiding();
    EXPECT_TRUE(rig.store->started.empty());
    EXPECT_TRUE(rig.gems->started.empty());
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"fail", "fail"}));
}

}  // namespace
}  // namespace salon::game::purchases
