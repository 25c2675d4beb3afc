#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"

namespace platform {
namespace {

TEST(ReactivePropertyTest, NotifiesOnlyChangesAndStopsAfterUnsubscribe) {
    IntReactiveProperty value(2);
    std::vector<int> heard;
    const int id = value.Subscribe([&](const int& v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());  // subscribing does not replay
    value.SetValue(5);
    value.SetValue(5);
    value = 6;
    value.Unsubscribe(id);
    value.SetValue(7);
    EXPECT_EQ(heard, (std::vector<int>{5, 6}));
    EXPECT_EQ(value.Value(), 7);
}

TEST(ReactivePropertyTest, CopiesCarryTheValueButNotTheSubscribers) {
    StringReactiveProperty original("a");
    int calls = 0;
    (void)original.Subscribe([&](const std::string&) { ++calls; });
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
    int second = 0;
    int late = 0;
    const int first = value.Subscribe([&](const int&) {
        order.push_back("first");
        value.Unsubscribe(second);  // removed mid-way: must not run this round
        late = value.Subscribe([&](const int&) { order.push_back("late"); });
    });
    second = value.Subscribe([&](const int&) { order.push_back("second"); });
    value.SetValue(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    value.Unsubscribe(first);
    value.SetValue(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
    EXPECT_NE(late, first);
}

TEST(ReactivePropertyTest, ANestedChangeEndsTheOlderRoundSoTheLastValueHeardIsCurrent) {
    IntReactiveProperty value;
    std::vector<int> seen;
    (void)value.Subscribe([&](const int& v) {
        seen.push_back(v);
        if (v == 1) value.SetValue(10);
    });
    (void)value.Subscribe([&](const int& v) { seen.push_back(v); });
    value.SetValue(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 10}));
    EXPECT_EQ(value.Value(), 10);
}

}  // namespace
}  // namespace platform
