// The hard-currency booster's two calls from the client's call layer to the local server over loopback:
// the prize announced is held for the session's user and a claim credits it once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "data/account/UserModel.h"
#include "data/calls/CallCalculateVipGems.h"
#include "data/calls/CallVipGemsClaim.h"
#include "data/server/CallTestRig.h"

namespace {

using servertest::Json;

// One signed client wired to the test server. The constructor registers a player through the
// server rig, then copies the session and id into the client's settings and user model, so calls
// sent later go out as that player.
struct DroneRig {
    explicit DroneRig(servertest::ServerRig& server) : call(servertest::SignedClientOptions(server)) {
        scene.Bind<data::account::UserModel>().FromInstance(user);
        scene.Bind<data::calls::CallCalculateVipGems::Factory>().AsSingle().NonLazy();
        scene.Bind<data::calls::CallVipGemsClaim::Factory>().AsSingle().NonLazy();
        scene.Finalize();
        const Json registered = server.Post("User/Register", Json{{"device", "Rig Device"}});
        // The register reply is read by hand here, so its resources never reach the user model.
        // That is why Gems() still reports -1 until a claim succeeds.
        call.serverSettings->set_session(registered["session"].get<std::string>());
        user->id_user = registered["player"]["id_user"].get<std::string>();
    }

    // Sends the call and waits for its answer; true when the server accepted it.
    template <class C>
    bool Send(const std::shared_ptr<C>& sent) {
        bool done = false;
        bool ok = false;
        sent->Call(
            [&](data::server::CallBase&) {
                done = true;
                ok = true;
            },
            [&](data::server::CallBase&) { done = true; });
        // The lambdas write to locals of this function, so the call has to be answered before it
        // returns. Both of them set done, and only the accepting one sets ok.
        EXPECT_TRUE(servertest::Pump([this] { call.Frame(); }, [&] { return done; }));
        return ok;
    }
    std::shared_ptr<data::calls::CallCalculateVipGems> Kill() {
        return std::static_pointer_cast<data::calls::CallCalculateVipGems>(
            scene.Resolve<data::calls::CallCalculateVipGems::Factory>()->CreateCall());
    }
    std::shared_ptr<data::calls::CallVipGemsClaim> Claim() {
        return std::static_pointer_cast<data::calls::CallVipGemsClaim>(
            scene.Resolve<data::calls::CallVipGemsClaim::Factory>()->CreateCall());
    }
    // -1 stands for a model with no gems entry, which keeps it apart from a balance of zero.
    int Gems() const { return user->resources.count("gems") ? user->resources.at("gems").Value() : -1; }

    calltest::Rig call;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    // Declared after call because its initializer reads call.container. Members are built in
    // declaration order, so moving it above call would use a container that does not exist yet.
    platform::DiContainer scene{call.container.get()};
};

TEST(DroneGemsRoundTrip, TheAnnouncedPrizeIsCreditedOnceAndAClaimWithoutOneCreditsNothing) {
    servertest::ServerRig server;
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    DroneRig client(server);

    const auto early = client.Claim();
    EXPECT_FALSE(client.Send(early)) << "nothing announced yet";
    EXPECT_EQ(client.Gems(), -1) << "the refused claim updates no player";

    const auto kill = client.Kill();
    ASSERT_TRUE(client.Send(kill));
    EXPECT_EQ(kill->prizeGems, 5);

    // A new player holds 50 gems, so crediting the announced 5 gives 55.
    ASSERT_TRUE(client.Send(client.Claim()));
    EXPECT_EQ(client.Gems(), 55) << "the player record is updated in place";

    const auto again = client.Claim();
    EXPECT_FALSE(client.Send(again)) << "the prize is credited once";
    EXPECT_EQ(client.Gems(), 55);
    // Logging in reads the balance back from the server, which shows that the refused second claim
    // changed nothing there either, not just in the client's model.
    EXPECT_EQ(
        server.Post("User/Login", Json{{"id_user", client.user->id_user}})["player"]["resources"]["gems"],
        55);
}

}  // namespace
