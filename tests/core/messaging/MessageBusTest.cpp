/*
 * Exercises the message bus on its own: who is called, in which order, and how entries leave the
 * bus. Entries are kept per event type in subscription order, and a delivery walks a snapshot
 * taken when it starts. An entry can go by unsubscribing an equal handler, by ending its
 * Subscription, by throwing, by the death of a weakly held object, or by Clear and Dispose. The
 * tests combine these ways, because handlers may change the bus while it is delivering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/messaging/IMessageBusEvent.h"
#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageHandler.h"
#include "platform/log/LogCapture.h"

namespace core::messaging {
namespace {

using platform::Subscription;

struct BaseEvent : IMessageBusEvent {
    int value = 0;
};
// Adds nothing to its base, so any difference in delivery comes from the type the event is
// published under.
struct DerivedEvent : BaseEvent {};
struct OtherEvent : IMessageBusEvent {};

// A subscriber with member handlers, so identity by (object, method) can be exercised.
struct Listener {
    // Points at the fixture's trace, so several listeners write into one list and their relative
    // order becomes visible.
    std::vector<std::string>* trace;
    std::string name;
    bool fail = false;

    // Records first and throws afterwards, so the trace proves that a failing handler was really
    // called.
    void OnBase(const BaseEvent& e) {
        trace->push_back(name + ":" + std::to_string(e.value));
        if (fail) throw std::runtime_error("handler failure");
    }
    void OnOther(const BaseEvent&) { trace->push_back(name + ":other"); }
};

class MessageBusTest : public ::testing::Test {
  protected:
    MessageBus bus;
    // Has to be declared before the listeners below, which take its address when they are built.
    std::vector<std::string> trace;
    Listener a{&trace, "A"};
    Listener b{&trace, "B"};
    // Destroyed before the listeners and the bus because it is declared after them, so no entry
    // outlives the object it points to.
    std::vector<Subscription> kept;

    // Holds the subscription until the test ends. Dropping the returned value would remove the
    // entry immediately.
    void Keep(Subscription subscription) { kept.push_back(std::move(subscription)); }

    // Names the event type explicitly, since that type is the key under which subscribers are
    // looked up.
    void Publish(int value) {
        BaseEvent e;
        e.value = value;
        bus.Notify<BaseEvent>(e);
    }
};

TEST_F(MessageBusTest, DeliversInSubscriptionOrder) {
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&b, &Listener::OnBase));
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:1"}));
}

TEST_F(MessageBusTest, ThrowingHandlerIsLoggedAndDroppedAndDeliveryGoesOn) {
    a.fail = true;
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&b, &Listener::OnBase));
    platform::LogCapture log;
    Publish(1);
    Publish(2);
    // A is called once and is missing from the second event, while B gets both. One failure costs
    // a handler its entry but does not interrupt the delivery.
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:1", "B:2"}));
    ASSERT_EQ(log.Count(platform::LogType::Exception), 1);
    EXPECT_TRUE(log.ContainsSubstring("Bus handler of "));
    EXPECT_TRUE(log.ContainsSubstring("BaseEvent threw std::runtime_error: handler failure"));
}

// Each failure takes away one entry, not all equal ones. Both copies are still called, since the
// snapshot lists both, and after two failures nothing is left.
TEST_F(MessageBusTest, HandlerSubscribedTwiceThatFailsTwiceIsRemovedTwice) {
    a.fail = true;
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "A:1"}));
    EXPECT_FALSE(bus.Contains<BaseEvent>());
}

TEST_F(MessageBusTest, KeyIsTheDeclaredTypeNotTheRuntimeType) {
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    DerivedEvent derived;
    derived.value = 7;
    // The lookup neither climbs to base types nor inspects the object, so the same event is missed
    // here and heard when it is published as BaseEvent below.
    bus.Notify<DerivedEvent>(derived);  // under its own type: base subscribers hear nothing
    EXPECT_TRUE(trace.empty());
    bus.Notify<BaseEvent>(derived);  // declared as the base: heard
    EXPECT_EQ(trace, (std::vector<std::string>{"A:7"}));
}

TEST_F(MessageBusTest, HandlerOfABaseRecordCanServeADerivedType) {
    // The entry is filed under DerivedEvent although the method takes the base. This works because
    // a derived event converts to a reference to its base.
    Keep(bus.Subscribe<DerivedEvent>(&a, &Listener::OnBase));
    DerivedEvent derived;
    derived.value = 3;
    bus.Notify<DerivedEvent>(derived);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:3"}));
}

TEST_F(MessageBusTest, HandlersRebuiltFromTheSameObjectAndMethodAreEqual) {
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    bus.UnSubscribe<BaseEvent>(&b, &Listener::OnBase);   // other object: no match
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnOther);  // other method: no match
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);   // removes one of the two
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1"}));
}

// With the order A, B, A the last A goes and "A:1", "B:1" remain. Removing the first one would
// have given B before A.
TEST_F(MessageBusTest, UnSubscribeRemovesTheLastOccurrence) {
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&b, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:1"}));
}

TEST_F(MessageBusTest, CallableHandlersEqualOnlyTheirOwnCopies) {
    int calls = 0;
    const MessageHandler<BaseEvent> handler([&](const BaseEvent&) { ++calls; });
    Keep(bus.Subscribe<BaseEvent>(handler));
    // This lambda has the same text as the first but is a separate handler, so nothing is removed
    // and the first one still counts the next event.
    bus.UnSubscribe<BaseEvent>(MessageHandler<BaseEvent>([&](const BaseEvent&) { ++calls; }));
    Publish(1);
    EXPECT_EQ(calls, 1);
    const MessageHandler<BaseEvent> copy = handler;
    bus.UnSubscribe<BaseEvent>(copy);
    Publish(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBusTest, DeliveryRunsOnASnapshot) {
    Listener c{&trace, "C"};
    Subscription ofC;
    const MessageHandler<BaseEvent> late([&](const BaseEvent&) { trace.push_back("late"); });
    // The first handler subscribes "late", unsubscribes the second and ends the third's subscription. The
    // delivery keeps to its snapshot, except that an ended subscription is not called again.
    const MessageHandler<BaseEvent> first([&](const BaseEvent&) {
        trace.push_back("first");
        Keep(bus.Subscribe<BaseEvent>(late));
        bus.UnSubscribe<BaseEvent>(&b, &Listener::OnBase);
        ofC.Unsubscribe();
    });
    Keep(bus.Subscribe<BaseEvent>(first));
    Keep(bus.Subscribe<BaseEvent>(&b, &Listener::OnBase));
    ofC = bus.Subscribe<BaseEvent>(&c, &Listener::OnBase);
    Publish(1);
    // "late" is absent because it joined after the snapshot. B is still called although its
    // handler was just unsubscribed, and C is skipped because its Subscription was ended.
    // UnSubscribe therefore takes effect from the next delivery, and ending a Subscription already
    // within the current one.
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "B:1"}));
    trace.clear();
    // Without this, "first" would run again and subscribe "late" a second time.
    bus.UnSubscribe<BaseEvent>(first);
    Publish(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"late"}));
}

TEST_F(MessageBusTest, ASubscriberThatGoesAwayIsNeverCalledAgain) {
    // The subscription comes after the listener and is therefore destroyed before it, so the entry
    // is gone by the time the listener's memory is.
    struct Owner {
        Listener listener;
        Subscription subscription;
    };
    // The owner lives on the heap, so the listener's address stays the same for as long as the bus
    // holds it.
    auto owner = std::make_unique<Owner>(Owner{{&trace, "O"}, {}});
    owner->subscription = bus.Subscribe<BaseEvent>(&owner->listener, &Listener::OnBase);
    Publish(1);
    owner.reset();  // its subscription ends with it; the bus holds no pointer to the freed listener
    Publish(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"O:1"}));
    EXPECT_FALSE(bus.Contains<BaseEvent>());

    // Destroyed by a handler earlier in the same delivery: the snapshot still lists it, yet it is skipped.
    owner = std::make_unique<Owner>(Owner{{&trace, "P"}, {}});
    const MessageHandler<BaseEvent> destroyer([&](const BaseEvent&) { owner.reset(); });
    // Subscribed ahead of the owner's listener, so it runs first and frees the listener just
    // before its turn would come.
    Keep(bus.Subscribe<BaseEvent>(destroyer));
    owner->subscription = bus.Subscribe<BaseEvent>(&owner->listener, &Listener::OnBase);
    Publish(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"O:1"}));
}

TEST_F(MessageBusTest, EndingASubscriptionRemovesItsOwnEntryEvenAmongEqualHandlers) {
    Subscription firstA = bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    Keep(bus.Subscribe<BaseEvent>(&b, &Listener::OnBase));
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    // The handle removes exactly the entry it was returned for, leaving "B:1", "A:1".
    // Unsubscribing by handler would have taken the last A instead and left A before B.
    firstA.Unsubscribe();
    firstA.Unsubscribe();  // a second end does nothing
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"B:1", "A:1"}));
}

TEST_F(MessageBusTest, MovingASubscriptionKeepsOneAndAssigningOverOneEndsIt) {
    Subscription moved;
    {
        Subscription original = bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
        moved = std::move(original);
    }  // the moved-from original ends nothing
    Publish(1);
    // The new entry is added before the assignment ends the old one, so both exist for a moment.
    // No event falls in between, and the next one reaches only B.
    moved = bus.Subscribe<BaseEvent>(&b, &Listener::OnBase);  // ends A's
    Publish(2);
    // Assigning an empty subscription is a way to end the current one.
    moved = Subscription();
    Publish(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1", "B:2"}));
    EXPECT_FALSE(bus.Contains<BaseEvent>());
}

TEST_F(MessageBusTest, SubscriptionsOutlivingTheBusOrItsDisposeEndNothingElse) {
    Subscription ofGoneBus;
    {
        MessageBus gone;
        ofGoneBus = gone.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    }
    // The bus is already destroyed, so the handle must notice that and do nothing.
    ofGoneBus.Unsubscribe();

    Subscription beforeDispose = bus.Subscribe<BaseEvent>(&a, &Listener::OnBase);
    bus.Dispose();
    // Subscribes the very same handler again, so a stale handle that searched by equality would
    // wrongly remove this entry.
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    beforeDispose.Unsubscribe();  // its entry went with Dispose; the new one stays
    Publish(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"A:1"}));
}

TEST_F(MessageBusTest, ContainsAndCountFollowTheEntries) {
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    Keep(bus.Subscribe<OtherEvent>(MessageHandler<OtherEvent>([](const OtherEvent&) {})));
    EXPECT_TRUE(bus.Contains<BaseEvent>());
    // Count adds up the entries of all event types, while Contains looks at one type only.
    EXPECT_EQ(bus.Count(), 2u);
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);
    EXPECT_FALSE(bus.Contains<BaseEvent>());
    EXPECT_EQ(bus.Count(), 1u);
    bus.Clear();
    EXPECT_EQ(bus.Count(), 0u);
}

TEST_F(MessageBusTest, MissingEntriesAreHarmless) {
    // Unsubscribing and publishing on an empty bus, and disposing twice in a row, do nothing and
    // do not throw.
    bus.UnSubscribe<BaseEvent>(&a, &Listener::OnBase);
    Publish(1);
    Keep(bus.Subscribe<BaseEvent>(&a, &Listener::OnBase));
    bus.Dispose();
    bus.Dispose();
    Publish(2);
    EXPECT_TRUE(trace.empty());
}

TEST_F(MessageBusTest, WeaklyHeldSubscriberIsDroppedOnceDestroyed) {
    auto owned = std::make_shared<Listener>(Listener{&trace, "W"});
    // The handler does not keep the listener alive, even though it is built from a shared pointer.
    Keep(bus.Subscribe<BaseEvent>(MessageHandler<BaseEvent>(owned, &Listener::OnBase)));
    Publish(1);
    // Unsubscribing through the raw pointer matches the weak handler: identity is (object, method).
    bus.UnSubscribe<BaseEvent>(owned.get(), &Listener::OnBase);
    EXPECT_FALSE(bus.Contains<BaseEvent>());
    Keep(bus.Subscribe<BaseEvent>(MessageHandler<BaseEvent>(owned, &Listener::OnBase)));
    // The Subscription is still held here, so it is the death of the listener that matters. The
    // next publish skips the entry and removes it.
    owned.reset();
    Publish(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"W:1"}));
    EXPECT_FALSE(bus.Contains<BaseEvent>());
}

}  // namespace
}  // namespace core::messaging
