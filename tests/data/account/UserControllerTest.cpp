/*
 * Checks how UserController reads, changes and converts the resources of the user record, and what
 * it tells the server about it. The fixture fills the record but does not show it, so a test calls
 * Show before expecting any effect. Prices and character levels come from small sources bound into
 * the rig's container. Changes are local and immediate, while the conversion request leaves in a
 * later frame, so the tests step frames before looking at requests or sync errors.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/messaging/SyncErrorEvent.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/account/ICharacterLevelSource.h"
#include "data/account/IPremiumPriceSource.h"
#include "data/account/UserController.h"

namespace data::account {
namespace {

using servertest::ServerLayerRig;

// One premium unit per ten units of any resource.
class TenPerGem : public IPremiumPriceSource {
  public:
    // Integer division rounds down: 100 units cost 10, 109 also cost 10, and 9 cost nothing.
    int GetPremiumForResource(const std::string&, int amount) const override { return amount / 10; }
};

// A level source backed by a map that tests can fill at any time; an unknown id gives no level.
class Levels : public ICharacterLevelSource {
  public:
    std::optional<int> FindCharacterLevel(const std::string& id) const override {
        const auto it = levels.find(id);
        return it == levels.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::map<std::string, int> levels;
};

class UserControllerTest : public ::testing::Test {
  public:
    UserControllerTest()
        : rig(ServerLayerRig::Options{
              .bindUserModel = true, .developmentBuild = false, .bind = [this](platform::DiContainer& c) {
                  // The rig's constructor calls this while it builds the container, so both
                  // sources are bound before the controller is injected.
                  c.Bind<IPremiumPriceSource>().FromInstance(
                      std::static_pointer_cast<IPremiumPriceSource>(prices));
                  c.Bind<ICharacterLevelSource>().FromInstance(
                      std::static_pointer_cast<ICharacterLevelSource>(levels));
              }}) {
        // This is the record the container holds, changed here directly. The controller does not
        // act on it until a test passes it to Show.
        user = rig.User();
        user->id_user = "u-1";
        user->resources["gems"] = 10;
        user->resources["gold"] = 50;
        controller = rig.userController;
        rig.Frame();  // the call engine starts
    }

    // `prices` and `levels` must stay declared above `rig`: members are built in this order, and
    // the rig's constructor already runs the lambda that reads them.
    std::shared_ptr<TenPerGem> prices = std::make_shared<TenPerGem>();
    std::shared_ptr<Levels> levels = std::make_shared<Levels>();
    ServerLayerRig rig;
    std::shared_ptr<UserModel> user;
    platform::Ref<UserController> controller;
};

TEST_F(UserControllerTest, AmountsAreReadAndChangedOnTheShownRecordOnly) {
    // Before the login shows the record there is nothing to read or change.
    EXPECT_EQ(controller->GetResourceAmount("gold"), 0);
    // The result 0 means that nothing was changed; the next line checks that the record still
    // holds 50.
    EXPECT_EQ(controller->AddResourceAmount("gold", 5), 0);
    EXPECT_EQ(user->resources["gold"].Value(), 50);

    controller->Show(user);
    EXPECT_EQ(controller->GetResourceAmount("gold"), 50);
    // Changes return the new amount: 50 + 5 gives 55, and spending 60 of that gives -5.
    EXPECT_EQ(controller->AddResourceAmount("gold", 5), 55);
    EXPECT_EQ(controller->SpendResource("gold", 60), -5);  // no lower bound
    EXPECT_EQ(controller->GetResourceAmount("wood"), 0);
    // A resource the record does not have is not created by adding to it, so the amount stays 0.
    EXPECT_EQ(controller->AddResourceAmount("wood", 5), 0);
    EXPECT_FALSE(user->resources.contains("wood"));
    EXPECT_EQ(controller->GetIdUser(), "u-1");
}

TEST_F(UserControllerTest, SubscriptionsHearTheCurrentValueThenEachChangeUntilEnded) {
    controller->Show(user);
    std::vector<int> gold;
    std::vector<int> elo;
    // Subscribing calls back at once with the current value, so the list starts with 50 before
    // anything changes.
    const auto goldSubscription = controller->SubscribeLocal("gold", [&](int v) { gold.push_back(v); });
    const auto eloSubscription = controller->SubscribeElo([&](int v) { elo.push_back(v); });
    ASSERT_NE(goldSubscription, nullptr);
    // There is nothing to listen to for an unknown resource, so the caller gets a null
    // subscription and has to expect it.
    EXPECT_EQ(controller->SubscribeLocal("wood", [](int) {}), nullptr);

    controller->AddResourceAmount("gold", 1);
    user->elo.SetValue(1200);
    EXPECT_EQ(gold, (std::vector<int>{50, 51}));
    EXPECT_EQ(elo, (std::vector<int>{0, 1200}));

    // Ends the gold subscription alone. The next change leaves its list at two values, and the
    // count of 0 shows that the listener is really gone from the resource.
    controller->UnSubscribeLocal(goldSubscription);
    controller->AddResourceAmount("gold", 1);
    EXPECT_EQ(gold.size(), 2u);
    EXPECT_EQ(user->resources["gold"].SubscriberCount(), 0u);

    // Ends the subscriptions that are still open, including the one on elo, which is not a
    // resource.
    controller->UnSubscribeLocalAll();
    user->elo.SetValue(1300);
    EXPECT_EQ(elo.size(), 2u);
    EXPECT_EQ(user->elo.SubscriberCount(), 0u);
}

TEST_F(UserControllerTest, PremiumConversionNeedsMoreThanTheCostAndChangesAmountsBeforeTheReply) {
    controller->Show(user);
    struct Case {
        const char* name;
        int gems;
        int amount;
        bool converted;
        int gemsAfter;
        int goldAfter;
    };
    // An amount of 100 costs 10 gems. Owning exactly 10 is refused; owning 11 leaves 1 gem and
    // raises gold from 50 to 150.
    for (const Case& c : {Case{"owned equals the cost", 10, 100, false, 10, 50},
                          Case{"one more than the cost", 11, 100, true, 1, 150}}) {
        SCOPED_TRACE(c.name);
        user->resources["gems"] = c.gems;
        user->resources["gold"] = 50;
        // The list of sent requests grows across both cases, so each is measured against its own
        // starting count.
        const auto sentBefore = rig.SentTo("User/ConvertResource").size();
        rig.Reply("User/ConvertResource", R"({"result":1})");
        EXPECT_EQ(controller->ConvertResourcesFromPremium("gems", "gold", c.amount), c.converted);
        EXPECT_EQ(user->resources["gems"].Value(), c.gemsAfter);
        EXPECT_EQ(user->resources["gold"].Value(), c.goldAfter);
        EXPECT_EQ(rig.SentTo("User/ConvertResource").size(), sentBefore);  // changed before it is even sent
        // Ten frames give a request time to go out, and for the refused case they show that none
        // does.
        rig.Frame(10);
        EXPECT_EQ(rig.SentTo("User/ConvertResource").size(), sentBefore + (c.converted ? 1 : 0));
    }
    const auto sent = rig.ParametersSentTo("User/ConvertResource");
    // One request for two cases: the refused conversion never reached the server.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["amount"], 100);
    EXPECT_EQ(sent[0]["resource"], "gold");
    EXPECT_FALSE(controller->ConvertResourcesFromPremium("gems", "wood", 10));  // the record lacks it
}

TEST_F(UserControllerTest, AFailedConversionRaisesSyncErrorAndKeepsTheLocalChange) {
    controller->Show(user);
    user->resources["gems"] = 20;
    std::vector<int> syncErrors;
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<core::messaging::SyncErrorEvent>(
        core::messaging::MessageHandler<core::messaging::SyncErrorEvent>(
            [&](const core::messaging::SyncErrorEvent& e) { syncErrors.push_back(e.ErrorCode); })));
    // The server refuses after the local amounts have already changed.
    rig.Reply("User/ConvertResource", R"({"result":2,"errorCode":200})");
    ASSERT_TRUE(controller->ConvertResourcesFromPremium("gems", "gold", 100));
    rig.FramesUntil([&] { return !syncErrors.empty(); });
    // The event carries 0, not the 200 from the reply.
    EXPECT_EQ(syncErrors, (std::vector<int>{0}));
    // Nothing is rolled back: 20 gems less the cost of 10 leave 10, and gold stays at 50 + 100.
    EXPECT_EQ(user->resources["gems"].Value(), 10);
    EXPECT_EQ(user->resources["gold"].Value(), 150);
}

TEST_F(UserControllerTest, CurrentLevelIsTheMainCharactersOrMinusOne) {
    controller->Show(user);
    // The level source is still empty, and a missing level is reported as -1.
    EXPECT_EQ(controller->GetUserCurrentLevel(), -1);
    // The main character's id is "MAIN_PLAYER-" followed by the user id. The level is looked up on
    // each call, so the new entry counts without another Show.
    levels->levels["MAIN_PLAYER-u-1"] = 7;
    EXPECT_EQ(controller->GetUserCurrentLevel(), 7);
}

}  // namespace
}  // namespace data::account
