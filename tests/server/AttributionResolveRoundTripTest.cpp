// The attribution resolution of a first session against the local server over loopback: the device's
// attribution id reaches the account.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "core/analytics_events/AnalyticsSettings.h"
#include "data/account/UserModel.h"
#include "data/calls/CallResolveAttribution.h"
#include "data/gamedata/GameVariableModel.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "platform/outside/RecordingAttributionSdk.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/AttributionResolveSystem.h"

namespace {

using servertest::Json;

// Registers an account directly on the server, gives its session to the signed client, then lets
// the resolve system send the id reported by a recording SDK. Success is checked at both ends: in
// the client's user record and in the server's stored data.
TEST(AttributionResolveRoundTrip, TheFirstAttemptHandsTheAttributionIdToTheAccount) {
    servertest::ServerRig server;
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    calltest::Rig call(servertest::SignedClientOptions(server));
    const auto user = std::make_shared<data::account::UserModel>();
    // A child of the call rig's container, so the bindings made here can draw on the call layer
    // set up there.
    platform::DiContainer scene{call.container.get()};
    scene
        .BindInterfacesAndSelfTo<data::gamedata::TemplateGameDynamicModel,
                                 data::gamedata::IGameDynamicModel>()
        .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameDynamicModel,
                                                data::gamedata::IGameDynamicModel>)
        .AsSingle();
    scene.Bind<data::account::UserModel>().FromInstance(user);
    scene.Bind<data::calls::CallResolveAttribution::Factory>().AsSingle().NonLazy();
    scene.Finalize();
    const auto dynamicData = scene.Resolve<data::gamedata::TemplateGameDynamicModel>();
    // The variable carries its value as text beside a type name, as game data does. It is set
    // before the system is initialised, so it is already there when the first attempt is made.
    auto budget = std::make_shared<data::gamedata::GameVariableModel>();
    budget->Name = "try_to_attribute";
    budget->Type = "long";
    budget->Value = "30";
    dynamicData->gameVariables.Set("try_to_attribute", budget);

    const Json registered = server.Post("User/Register", Json{{"device", "Rig Device"}});
    // The account was registered outside the client, so its session has to be handed over before
    // the client sends a call for that account.
    call.serverSettings->set_session(registered["session"].get<std::string>());
    // Taken before the attempt, to prove that the id found in the store afterwards was not there
    // already.
    const std::string before = server.Stored();

    auto sdk = std::make_shared<platform::outside::RecordingAttributionSdk>();
    sdk->attributionId = "af-device-77";
    auto provider = std::make_shared<services::analytics::AttributionAnalyticsProvider>(
        sdk, std::make_shared<services::analytics::AttributionSettings>(), nullptr,
        std::make_shared<core::analytics_events::AnalyticsSettings>());
    auto system = call.engine.world()
                      .CreateGameObject("Attribution")
                      ->AddComponent<services::analytics::AttributionResolveSystem>()
                      .Get();
    // The component is created by the world, not the container, so its dependencies are passed by
    // hand, and this must come before Initialize.
    system->InjectDependencies(user, dynamicData, call.factory, provider);
    system->Initialize();

    // The reply fills the live account record.
    ASSERT_TRUE(servertest::Pump([&] { call.Frame(); }, [&] { return !user->id_user.empty(); }));
    EXPECT_EQ(user->id_user, registered["player"]["id_user"].get<std::string>());
    EXPECT_EQ(before.find("af-device-77"), std::string::npos);
    EXPECT_NE(server.Stored().find("af-device-77"), std::string::npos) << "the account holds the id";
}

}  // namespace
