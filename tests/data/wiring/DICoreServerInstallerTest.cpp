/*
 * Checks what DICoreServerInstaller leaves in a container: the services and calls that resolve,
 * the effect of the user model and build options, the handling of a stored key and the pace of the
 * server clock. Four of the five tests go through ServerLayerRig, which supplies a container with
 * the installer already applied. The key test assembles its own engine, installer and container,
 * because it has to read the settings once before the bindings are installed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "core/collections/ITimeProvider.h"
#include "core/kernel/ITutorialState.h"
#include "data/ServerLayerRig.h"
#include "data/account/CallUserConvertResource.h"
#include "data/account/ICallUserController.h"
#include "data/calls/CallChangeAvatar.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallEcho.h"
#include "data/calls/CallGameDataRefresh.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallInGame.h"
#include "data/calls/CallProgressSet.h"
#include "data/calls/CallPurchaseIncrementalSale.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/calls/CallRefreshIncrementalSales.h"
#include "data/calls/CallRefreshSales.h"
#include "data/calls/CallResolveAttribution.h"
#include "data/calls/CallSpinLaunch.h"
#include "data/calls/CallTestTid.h"
#include "data/calls/CallUpdateLink.h"
#include "data/calls/CallUpdateNick.h"
#include "data/calls/CallUserFillWarehouse.h"
#include "data/calls/CallUserLogin.h"
#include "data/calls/CallUserRegister.h"
#include "data/calls/CallUserUpdateToken.h"
#include "data/calls/templates/CallAddMessage.h"
#include "data/calls/templates/CallChestPrizes.h"
#include "data/calls/templates/CallGetHistory.h"
#include "data/calls/templates/CallInBoxClaim.h"
#include "data/calls/templates/CallInBoxDelete.h"
#include "data/calls/templates/CallInBoxRefresh.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/calls/templates/CallRefreshRanking.h"
#include "data/calls/templates/CallStartOpen.h"
#include "data/server/ICallGeoIp.h"
#include "data/server/IGenericDownloader.h"
#include "data/server/ISecuritySigner.h"
#include "data/server/IWebCallEngine.h"
#include "data/server/IWebCallScheduler.h"
#include "data/server/ServerTimeController.h"
#include "data/server/StringCipher.h"
#include "data/server/WebCallJsonEngineEventsHandler.h"
#include "data/wiring/DICoreServerInstaller.h"

namespace data::server {
namespace {

using servertest::ServerLayerRig;
using wiring::DICoreServerInstaller;

// Where the rig holds the object itself, the test compares identity, so a second instance of a
// service would fail even if it behaved the same. The other services are checked for being
// present.
TEST(DICoreServerInstaller, BindsEveryServiceOfTheServerLayer) {
    ServerLayerRig rig;
    auto& c = *rig.container;
    EXPECT_EQ(c.Resolve<CoreServerSettings>(), rig.settings);
    const auto clock = c.Resolve<ServerTimeController>();
    // A null clock must stop the test here: two null pointers would pass the identity check on the
    // next line. The user model below is guarded in the same way.
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(c.Resolve<core::collections::ITimeProvider>().get(), clock.get());
    EXPECT_NE(c.Resolve<IWebCallScheduler>(), nullptr);
    EXPECT_EQ(c.ResolveRef<IWebCallEngine>().Get(), rig.callEngine.Get());
    EXPECT_NE(c.Resolve<WebCallJsonEngineEventsHandler>(), nullptr);
    EXPECT_NE(c.Resolve<ISecuritySigner>(), nullptr);
    EXPECT_EQ(c.ResolveRef<IGenericDownloader>().Get(), rig.downloader.Get());
    EXPECT_NE(c.Resolve<CallFactory>(), nullptr);
    EXPECT_NE(c.Resolve<account::ICallUserController>(), nullptr);
    EXPECT_EQ(c.ResolveRef<ICallGeoIp>().Get(), rig.geoIp.Get());
    const auto user = c.Resolve<account::UserModel>();
    ASSERT_NE(user, nullptr);
    // The tutorial state and the account record have to be one object, so that progress written
    // through one is seen through the other.
    EXPECT_EQ(c.Resolve<core::kernel::ITutorialState>().get(), user.get());

    using namespace data::calls;
    // Type indexes let calls from different namespaces sit in one list and be looked up without
    // creating any of them.
    const std::vector<std::type_index> coreCalls = {
        typeid(CallGameDataRefresh),
        typeid(CallEcho),
        typeid(CallUserRegister),
        typeid(CallUserUpdateToken),
        typeid(CallUserLogin),
        typeid(CallTestTid),
        typeid(CallUpdateNick),
        typeid(CallUpdateLink),
        typeid(CallCheckLink),
        typeid(templates::CallRefreshRanking),
        typeid(CallUserFillWarehouse),
        typeid(account::CallUserConvertResource),
        typeid(CallResolveAttribution),
        typeid(CallInApp),
        typeid(CallInGame),
        typeid(CallProgressSet),
        typeid(CallSpinLaunch),
        typeid(templates::CallAddMessage),
        typeid(templates::CallGetHistory),
        typeid(CallQuestsClaim),
        typeid(templates::CallQuestsRefresh),
        typeid(templates::CallInBoxRefresh),
        typeid(templates::CallInBoxClaim),
        typeid(templates::CallInBoxDelete),
        typeid(CallChangeAvatar),
        typeid(CallPurchaseSale),
        typeid(CallRefreshSales),
        typeid(CallPurchaseIncrementalSale),
        typeid(CallRefreshIncrementalSales),
        typeid(templates::CallStartOpen),
        typeid(templates::CallOpenInstantly),
        typeid(templates::CallFinishOpen),
        typeid(templates::CallFinishOpenFree),
        typeid(templates::CallFinishOpenInstantly),
    };
    // Guards the list itself: dropping an entry by accident fails here instead of quietly
    // narrowing the check. Adding a call to the list means raising this number too.
    ASSERT_EQ(coreCalls.size(), 34u);
    // EXPECT rather than ASSERT keeps the loop going, so one run names each call that the factory
    // lacks.
    for (const auto& type : coreCalls)
        EXPECT_TRUE(rig.Factory()->Contains(type)) << CallFactory::TypeName(type);
}

TEST(DICoreServerInstaller, WithoutBindUserModelLeavesTheAccountRecordToAnotherInstaller) {
    ServerLayerRig rig(
        ServerLayerRig::Options{.bindUserModel = false, .developmentBuild = false, .bind = {}});
    // HasBinding asks about the binding itself, so the test does not try to resolve a service that
    // is expected to be absent. Both bindings hang on the same option, since the tutorial state is
    // the user model.
    EXPECT_FALSE(rig.container->HasBinding<account::UserModel>());
    EXPECT_FALSE(rig.container->HasBinding<core::kernel::ITutorialState>());
}

// Two rigs live side by side, each with its own settings. The default options stand for the
// release build, and developmentBuild switches the address from game.test to dev.test.
TEST(DICoreServerInstaller, TheBuildKindChoosesTheServer) {
    ServerLayerRig release;
    EXPECT_EQ(release.settings->serverURL(), "http://game.test/index.php/");
    ServerLayerRig development(
        ServerLayerRig::Options{.bindUserModel = true, .developmentBuild = true, .bind = {}});
    EXPECT_EQ(development.settings->serverURL(), "http://dev.test/index.php/");
}

// The settings object outlives a change of its ciphertext here. A plain key kept from the first
// read would come back as "old-key" in the last check, so the expected "new-key" shows that
// installing makes the settings decipher again.
TEST(DICoreServerInstaller, AStoredKeyIsDecipheredAfreshAfterInstalling) {
    const std::string pass = "0123456789abcdefghij";
    auto settings = std::make_shared<CoreServerSettings>();
    settings->passPhrase_ = pass;
    // Both ciphertexts are made with the pass phrase given to the settings; with a different one
    // the reads below could not yield the expected keys.
    settings->serverHash_ = StringCipher::Encrypt("old-key", pass).value();
    // This read is part of the setup as well as a check: it makes the settings decipher the old
    // key before the ciphertext is replaced.
    ASSERT_EQ(settings->serverHash(), "old-key");
    settings->serverHash_ = StringCipher::Encrypt("new-key", pass).value();

    // The engine is declared before the container, so it is destroyed after it and the installer's
    // world is still there while the container goes away.
    platform::Engine engine;
    auto installer = engine.world().CreateGameObject("Server")->AddComponent<DICoreServerInstaller>().Get();
    installer->settings = settings;
    platform::DiContainer container;
    // Called directly and without finalizing the container, so the fresh read has to be brought
    // about by InstallBindings itself.
    installer->InstallBindings(container);
    EXPECT_EQ(settings->serverHash(), "new-key");
}

TEST(DICoreServerInstaller, TheServerClockTicksOnScaledFrameTime) {
    ServerLayerRig rig;
    int seconds = 0;
    // The subscription is stored on the rig, which keeps it for the rest of the test; the handler
    // counts each elapsed second it is told about.
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<ServerTimeController::SecondElapsedEvent>(
        core::messaging::MessageHandler<ServerTimeController::SecondElapsedEvent>(
            [&](const ServerTimeController::SecondElapsedEvent&) { ++seconds; })));
    // At scale zero the frames still run but carry no scaled time. A clock driven by real time
    // would count seconds in this stretch.
    rig.engine.SetTimeScale(0.0f);
    rig.Frame(180);
    EXPECT_EQ(seconds, 0);
    rig.engine.SetTimeScale(1.0f);
    rig.Frame(180);
    // The counter is not reset between the two stretches, so the 2 covers both: nothing from the
    // 180 paused frames, and two whole seconds from the 180 frames at normal scale.
    EXPECT_EQ(seconds, 2);
}

}  // namespace
}  // namespace data::server
