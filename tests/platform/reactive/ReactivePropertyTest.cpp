/*
 * Tests a value that tells its subscribers when it changes. Handlers write what they hear into a
 * list or counter, and the tests compare it after setting values, copying the property, or
 * changing subscriptions and values from inside a handler. A Subscription object keeps its handler
 * registered only while it lives, so the tests hold each one in a variable for as long as it
 * should be heard.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/reactive/ReactiveProperty.h"

namespace platform {
namespace {

TEST(ReactivePropertyTest, NotifiesOnlyChangesAndStopsAfterUnsubscribe) {
    IntReactiveProperty value(2);
    std::vector<int> heard;
    Subscription subscription = value.Subscribe([&](const int& v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());  // subscribing does not replay
    value.SetValue(5);
    // Setting an equal value is not a change and notifies nobody.
    value.SetValue(5);
    value = 6;
    subscription.Unsubscribe();
    value.SetValue(7);
    EXPECT_EQ(heard, (std::vector<int>{5, 6}));
    EXPECT_EQ(value.Value(), 7);
}

TEST(ReactivePropertyTest, CopiesCarryTheValueButNotTheSubscribers) {
    StringReactiveProperty original("a");
    int calls = 0;
    const Subscription subscription = original.Subscribe([&](const std::string&) { ++calls; });
    StringReactiveProperty copy = original;
    copy.SetValue("b");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.SubscriberCount(), 0u);

    original = copy;  // assignment sets the value, so the target's subscribers hear it
    EXPECT_EQ(original.Value(), "b");
    EXPECT_EQ(calls, 1);
}

TEST(ReactivePropertyTest, HandlersMayChangeTheSubscriptionsWhileBeingNotified) {
    IntReactiveProperty value;
    std::vector<std::string> order;
    Subscription second;
    Subscription late;
    Subscription first = value.Subscribe([&](const int&) {
        order.push_back("first");
        second.Unsubscribe();  // removed mid-way: must not run this round
        // A handler added during a round waits for the next one, so "late" is missing from the
        // first result.
        late = value.Subscribe([&](const int&) { order.push_back("late"); });
    });
    second = value.Subscribe([&](const int&) { order.push_back("second"); });
    value.SetValue(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    // Were it still subscribed, the next round would assign `late` anew and so end the
    // subscription expected to run.
    first.Unsubscribe();
    value.SetValue(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
}

TEST(ReactivePropertyTest, ANestedChangeEndsTheOlderRoundSoTheLastValueHeardIsCurrent) {
    IntReactiveProperty value;
    std::vector<int> seen;
    const Subscription first = value.Subscribe([&](const int& v) {
        seen.push_back(v);
        if (v == 1) value.SetValue(10);
    });
    const Subscription second = value.Subscribe([&](const int& v) { seen.push_back(v); });
    value.SetValue(1);
    // The first handler hears 1 and sets 10, which starts a new round in which both hear 10. The
    // older round then stops, so the second handler never hears the outdated 1.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 10}));
    EXPECT_EQ(value.Value(), 10);
}

TEST(ReactivePropertyTest, AThrowingHandlerIsLoggedAndTheNextStillHearsTheValue) {
    IntReactiveProperty value;
    std::vector<int> heard;
    const Subscription throwing = value.Subscribe([](const int&) { throw std::runtime_error("broken"); });
    const Subscription next = value.Subscribe([&](const int& v) { heard.push_back(v); });
    LogCapture log;
    value.SetValue(3);
    value.SetValue(4);  // the thrower stays subscribed
    EXPECT_EQ(heard, (std::vector<int>{3, 4}));
    // One entry for each of the two changes, which also shows that the failing handler was called
    // again.
    EXPECT_EQ(log.Count("Observable value handler threw std::runtime_error: broken"), 2);
}

TEST(ReactivePropertyTest, SubscriptionsEndWhenDroppedAndOutliveTheirPropertyQuietly) {
    int calls = 0;
    Subscription outliving;
    {
        IntReactiveProperty value;
        {
            // Ends with its scope, before the value is ever set, so it adds nothing to `calls`.
            const Subscription dropped = value.Subscribe([&](const int&) { ++calls; });
        }
        EXPECT_EQ(value.SubscriberCount(), 0u);
        outliving = value.Subscribe([&](const int&) { ++calls; });
        EXPECT_TRUE(outliving.IsActive());
        value.SetValue(1);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(outliving.IsActive());
    // Unsubscribing after the property is gone must do nothing.
    outliving.Unsubscribe();
}

}  // namespace
}  // namespace platform
