#include "core/messaging/MessageBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/messaging/IMessageBusEvent.h"
#include "core/messaging/MessageHandler.h"

namespace core::messaging {
namespace {

struct BaseEvent : IMessageBusEvent {
    int value = 0;
};
struct DerivedEvent : BaseEvent {};
struct OtherEvent : IMessageBusEvent {};

// A subscriber with member handlers, so identity by (object, method) can be exercised.
struct Listener {
    std::vector<std::string>* trace;
    std::string name;
    bool fail = false;

    void OnBase(const BaseEvent& e) {
        trace->push_back(name + ":" + std::to_string(e.value));
        if (fail) throw std::runtime_error("handler failure");
    }
    void OnOther(const BaseEvent&) { trace->push_back(name + ":other"); }
};

class MessageBusTest : public ::testing::Test {
protected:
    MessageBus bus;
    std::vector<std::string> trace;
    Listener a{&trace, "A"};
    Listener b{&trace, "B"};

    void Publish(int value) {
        BaseEvent e;
        e.value = value;
        bus.Notify<BaseEvent>(e);
    }
};

TEST_F(MessageBusTest, DeliversInSubscriptionOrder) {
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Subscribe<BaseEvent>(&b, &Listener::OnBase);
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:1"}));
}

TEST_F(MessageBusTest, ThrowingHandlerIsDroppedAndDeliveryGoesOn) {
    a.fail = true;
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Subscribe<BaseEvent>(&b, &Listener::OnBase);
    Publish(1);
    Publish(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:1", "B:2"}));
}

TEST_F(MessageBusTest, HandlerSubscribedTwiceThatFailsTwiceIsRemovedTwice) {
    a.fail = true;
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "A:1"}));
    EXPECT_FALSE(bus.Contains<BaseEvent>());
}

TEST_F(MessageBusTest, KeyIsTheDeclaredTypeNotTheRuntimeType) {
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    DerivedEvent derived;
    derived.value = 7;
    bus.Notify<DerivedEvent>(derived);  // under its own type: base subscribers hear nothing
    EXPECT_TRUE(trace.empty());
    bus.Notify<BaseEvent>(derived);  // declared as the base: heard
    EXPECT_EQ(trace, (std::vector<std::string>{"A:7"}));
}

TEST_F(MessageBusTest, HandlerOfABaseRecordCanServeADerivedType) {
    bus.Subscribe<DerivedEvent>(&a, &Listener::OnBase);
    DerivedEvent derived;
    derived.value = 3;
    bus.Notify<DerivedEvent>(derived);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:3"}));
}

TEST_F(MessageBusTest, HandlersRebuiltFromTheSameObjectAndMethodAreEqual) {
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.UnSubscribe<BaseEvent>(&b, &Listener::OnBase);    // other object: no match
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnOther);   // other method: no match
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);    // removes one of the two
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1"}));
}

TEST_F(MessageBusTest, UnSubscribeRemovesTheLastOccurrence) {
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Subscribe<BaseEvent>(&b, &Listener::OnBase);
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:1"}));
}

TEST_F(MessageBusTest, CallableHandlersEqualOnlyTheirOwnCopies) {
    int calls = 0;
    const MessageHandler<BaseEvent> handler([&](const BaseEvent&) { ++calls; });
    bus.Subscribe<BaseEvent>(handler);
    bus.UnSubscribe<BaseEvent>(MessageHandler<BaseEvent>([&](const BaseEvent&) { ++calls; }));
    Publish(1);
    EXPECT_EQ(calls, 1);
    const MessageHandler<BaseEvent> copy = handler;
    bus.UnSubscribe<BaseEvent>(copy);
    Publish(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBusTest, DeliveryRunsOnASnapshot) {
    const MessageHandler<BaseEvent> late([&](const BaseEvent&) { trace.push_back("late"); });
    // The first handler subscribes "late" and unsubscribes the second: neither change affects this delivery.
    const MessageHandler<BaseEvent> first([&](const BaseEvent&) {
        trace.push_back("first");
        bus.Subscribe<BaseEvent>(late);
        bus.UnSubscribe<BaseEvent>(&b, &Listener::OnBase);
    });
    bus.Subscribe<BaseEvent>(first);
    bus.Subscribe<BaseEvent>(&b, &Listener::OnBase);
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "B:1"}));
    trace.clear();
    bus.UnSubscribe<BaseEvent>(first);
    Publish(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST_F(MessageBusTest, ContainsAndCountFollowTheEntries) {
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Subscribe<OtherEvent>(MessageHandler<OtherEvent>([](const OtherEvent&) {}));
    EXPECT_TRUE(bus.Contains<BaseEvent>());
    EXPECT_EQ(bus.Count(), 2u);
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);
    EXPECT_FALSE(bus.Contains<BaseEvent>());
    EXPECT_EQ(bus.Count(), 1u);
    bus.Clear();
    EXPECT_EQ(bus.Count(), 0u);
}

TEST_F(MessageBusTest, MissingEntriesAreHarmless) {
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);
    Publish(1);
    bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Dispose();
    bus.Dispose();
    Publish(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(MessageBusTest, WeaklyHeldSubscriberIsDroppedOnceDestroyed) {
    auto owned = std::make_shared<Listener>(Listener{&trace, "W"});
    bus.Subscribe<BaseEvent>(MessageHandler<BaseEvent>(owned, &Listener::OnBase));
    Publish(1);
    // Unsubscribing through the raw pointer matches the weak handler: identity is (object, method).
    bus.UnSubscribe<BaseEvent>(owned.get(), &Listener::OnBase);
    EXPECT_FALSE(bus.Contains<BaseEvent>());
    bus.Subscribe<BaseEvent>(MessageHandler<BaseEvent>(owned, &Listener::OnBase));
    owned.reset();
    Publish(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"W:1"}));
    EXPECT_FALSE(bus.Contains<BaseEvent>());
}

}  // namespace
}  // namespace core::messaging
