/*
 * Checks that message buses installed in an application container are reached from a scene
 * container below it, and that a subscription made through the global facade hears what is sent on
 * the bus.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/MessageBus.h"
#include "core/messaging/SyncErrorEvent.h"
#include "core/wiring/DIMessageBusInstaller.h"
#include "platform/di/DiContainer.h"

namespace core::messaging {
namespace {

using platform::Subscription;

TEST(DIMessageBusInstallerTest, SceneContainersReachTheApplicationBuses) {
    platform::DiContainer app;
    wiring::DIMessageBusInstaller installer;
    app.Install(static_cast<platform::Installer&>(installer));
    app.Finalize();
    // The scene container gets the application container as its parent and no bindings of its own,
    // so whatever it resolves here must come from the parent.
    platform::DiContainer scene(&app);
    scene.Finalize();

    const auto bus = scene.Resolve<IMessageBus>();
    const auto facade = scene.Resolve<IMessageBusGlobalSubscriber>();
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(facade, nullptr);
    // The bus is resolved by interface in one container and by class in the other. The cast brings
    // both to the same pointer type, so equal addresses mean one object.
    EXPECT_EQ(bus.get(), static_cast<IMessageBus*>(app.Resolve<MessageBus>().get()));

    std::vector<int> heard;
    const Subscription subscription = facade->Subscribe<SyncErrorEvent>(
        MessageHandler<SyncErrorEvent>([&](const SyncErrorEvent& e) { heard.push_back(e.ErrorCode); }));
    bus->Notify(SyncErrorEvent(5));  // the facade's local bus is the container's bus
    EXPECT_EQ(heard, std::vector<int>{5});
}

}  // namespace
}  // namespace core::messaging
