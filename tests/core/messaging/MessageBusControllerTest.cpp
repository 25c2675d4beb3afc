/*
 * Checks the facade that puts a global bus in front of a local one. Notify on the facade delivers
 * to global subscribers first and local ones second, while publishing on the local bus directly
 * stays local. Subscribing and unsubscribing address one bus each, and Dispose empties both. The
 * recorded trace of "name:code" entries shows who was called and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "core/messaging/SyncErrorEvent.h"

namespace core::messaging {
namespace {

using platform::Subscription;

class MessageBusControllerTest : public ::testing::Test {
  protected:
    // The test keeps its own pointer to the local bus, so it can publish past the facade and count
    // entries after Dispose.
    std::shared_ptr<MessageBus> local = std::make_shared<MessageBus>();
    MessageBusController facade{local};
    std::vector<std::string> trace;
    // Declared last and therefore destroyed first, so the subscriptions end while the buses and
    // the trace still exist.
    std::vector<Subscription> kept;

    // A Subscription ends its entry when it is destroyed. Ignoring the returned value would
    // unsubscribe the handler at once, before any event is sent.
    void Keep(Subscription subscription) { kept.push_back(std::move(subscription)); }

    // Records before it throws, so a failing call still shows up in the trace. The name is
    // captured by value because the handler outlives the argument.
    MessageHandler<SyncErrorEvent> Recorder(const std::string& name, bool fail = false) {
        return MessageHandler<SyncErrorEvent>([this, name, fail](const SyncErrorEvent& e) {
            trace.push_back(name + ":" + std::to_string(e.ErrorCode));
            if (fail) throw std::runtime_error("boom");
        });
    }
};

TEST_F(MessageBusControllerTest, FacadeReachesGlobalThenLocal) {
    // The local handler is subscribed first on purpose: the expected order comes from the facade
    // and not from the order of subscription.
    Keep(facade.Subscribe<SyncErrorEvent>(Recorder("local")));
    Keep(facade.SubscribeToGlobalBus<SyncErrorEvent>(Recorder("global")));
    facade.Notify(SyncErrorEvent(4));
    EXPECT_EQ(trace, (std::vector<std::string>{"global:4", "local:4"}));
}

TEST_F(MessageBusControllerTest, LocalBusPublishingSkipsGlobalSubscribers) {
    Keep(facade.Subscribe<SyncErrorEvent>(Recorder("local")));
    Keep(facade.SubscribeToGlobalBus<SyncErrorEvent>(Recorder("global")));
    IMessageBus& asBus = *local;
    asBus.Notify(SyncErrorEvent(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"local:1"}));
}

TEST_F(MessageBusControllerTest, FailingGlobalHandlerNeverStopsLocalDelivery) {
    Keep(facade.SubscribeToGlobalBus<SyncErrorEvent>(Recorder("global", true)));
    Keep(facade.Subscribe<SyncErrorEvent>(Recorder("local")));
    // The global handler throws on the first event and is dropped for it, so the second event
    // reaches only the local one.
    facade.Notify(SyncErrorEvent(2));
    facade.Notify(SyncErrorEvent(3));
    EXPECT_EQ(trace, (std::vector<std::string>{"global:2", "local:2", "local:3"}));
}

TEST_F(MessageBusControllerTest, UnSubscribeReachesTheMatchingBus) {
    // Handlers made from a callable equal only their own copies, so the same objects have to be
    // kept for unsubscribing. A second Recorder("global") would match nothing.
    const auto global = Recorder("global");
    const auto localHandler = Recorder("local");
    Keep(facade.SubscribeToGlobalBus<SyncErrorEvent>(global));
    Keep(facade.Subscribe<SyncErrorEvent>(localHandler));
    facade.UnSubscribe<SyncErrorEvent>(global);  // not on the local bus: nothing happens
    facade.Notify(SyncErrorEvent(0));
    facade.UnSubscribeFromGlobalBus<SyncErrorEvent>(global);
    facade.UnSubscribe<SyncErrorEvent>(localHandler);
    facade.Notify(SyncErrorEvent(9));
    EXPECT_EQ(trace, (std::vector<std::string>{"global:0", "local:0"}));
}

TEST_F(MessageBusControllerTest, SubscriptionsOnEitherBusEndThemselves) {
    {
        const Subscription global = facade.SubscribeToGlobalBus<SyncErrorEvent>(Recorder("global"));
        const Subscription localOne = facade.Subscribe<SyncErrorEvent>(Recorder("local"));
        facade.Notify(SyncErrorEvent(1));
    }
    facade.Notify(SyncErrorEvent(2));
    EXPECT_EQ(trace, (std::vector<std::string>{"global:1", "local:1"}));
    EXPECT_EQ(local->Count(), 0u);
}

TEST_F(MessageBusControllerTest, DisposeEmptiesBothBusesAndLaterUseIsHarmless) {
    Keep(facade.Subscribe<SyncErrorEvent>(Recorder("local")));
    Keep(facade.SubscribeToGlobalBus<SyncErrorEvent>(Recorder("global")));
    facade.Dispose();
    EXPECT_EQ(local->Count(), 0u);
    EXPECT_EQ(facade.GlobalBus(), nullptr);
    // The global bus is gone by now, so Notify has to cope with its absence. The trace also stays
    // empty because no event is sent after the late subscription.
    facade.Notify(SyncErrorEvent(1));
    Keep(facade.Subscribe<SyncErrorEvent>(Recorder("late")));
    facade.Dispose();
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace core::messaging
