/*
 * Moves a hand-set clock and checks how a list of unique elements tracks the age and completeness
 * of what it holds. The test and the list share one clock object, so writing to now changes the
 * time the list sees at once. An element is stamped when it enters and again by SetAsUpdated,
 * while completeness is a separate flag. Adding, replacing, removing and clearing must keep this
 * state in step with the elements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/collections/ExpirablePartialUniqueList.h"

namespace core::collections {
namespace {

// Time stands still until a test writes now, so elements added at the start are stamped 100.
class FakeClock : public ITimeProvider {
  public:
    int Time() const override { return now; }
    int now = 100;
};

class ExpirablePartialUniqueListTest : public ::testing::Test {
  protected:
    // Must stay declared before list, because members are initialised in declaration order and the
    // list's initialiser reads clock.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ExpirablePartialUniqueList<std::string> list{clock, 60};
};

TEST_F(ExpirablePartialUniqueListTest, ExpiresOnceTheClockReachesStampPlusDuration) {
    list.Add("clan");
    struct Row {
        int now;
        int timeToExpire;
        bool expired;
    };
    // The stamp 100 plus the duration 60 gives 160. At 159 one unit is left, at 160 the element
    // has already expired, and at 200 the result is -40, so it is not clamped to zero.
    const Row rows[] = {{150, 10, false}, {159, 1, false}, {160, 0, true}, {200, -40, true}};
    for (const auto& row : rows) {
        clock->now = row.now;
        EXPECT_EQ(list.CalculateTimeToExpire("clan"), row.timeToExpire) << row.now;
        EXPECT_EQ(list.IsExpired("clan"), row.expired) << row.now;
    }
    // The new stamp is 200, which moves the expiry to 260.
    list.SetAsUpdated("clan");
    EXPECT_FLOAT_EQ(list.LastUpdateTime("clan"), 200.0f);
    EXPECT_FALSE(list.IsExpired("clan"));
}

TEST_F(ExpirablePartialUniqueListTest, ZeroDurationExpiresInTheSameTimeUnit) {
    ExpirablePartialUniqueList<int> instant(clock, 0);
    // Stamp and limit are both 100, and reaching the limit is enough to expire.
    instant.Add(7);
    EXPECT_TRUE(instant.IsExpired(7));
}

TEST_F(ExpirablePartialUniqueListTest, NewElementsArePartialUntilMarkedComplete) {
    list.Add("a");
    EXPECT_TRUE(list.IsPartial("a"));
    EXPECT_FALSE(list.IsComplete("a"));
    list.SetAsComplete("a");
    clock->now = 130;
    // Updating renews the time stamp but must leave the completeness flag as it was.
    list.SetAsUpdated("a");
    EXPECT_TRUE(list.IsComplete("a"));
    list.SetAsPartial("a");
    EXPECT_TRUE(list.IsPartial("a"));
}

TEST_F(ExpirablePartialUniqueListTest, DuplicatesAreRefusedWithoutChangingTheList) {
    list.Add("a");
    list.SetAsComplete("a");
    // Both ways of adding must refuse with the same text, and neither may reset the existing
    // element to partial.
    for (const auto& attempt :
         std::initializer_list<std::function<void()>>{[&] { list.Add("a"); }, [&] { list.Insert(0, "a"); }}) {
        try {
            attempt();
            ADD_FAILURE() << "no exception";
        } catch (const DuplicateItemException& e) {
            EXPECT_STREQ(e.what(), "Element a is already present in list.");
        }
    }
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.IsComplete("a"));
}

TEST_F(ExpirablePartialUniqueListTest, AbsentElementsThrowItemNotFound) {
    // Remove reports an absent element by returning false, whereas the state queries and setters
    // throw.
    EXPECT_FALSE(list.Remove("ghost"));
    try {
        (void)list.IsExpired("ghost");
        ADD_FAILURE() << "no exception";
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Element ghost is not present in collection.");
    }
    EXPECT_THROW(list.SetAsComplete("ghost"), ItemNotFoundException);

    ExpirablePartialUniqueList<std::shared_ptr<int>> objects(clock, 60);
    try {
        // A null pointer contributes no text, which leaves two spaces in a row in the message.
        objects.SetAsUpdated(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Element  is not present in collection.");
    }
}

TEST_F(ExpirablePartialUniqueListTest, ListOperationsKeepOneStateEntryPerElement) {
    list.Add("a");
    list.Add("c");
    clock->now = 110;
    // This shifts c from index 1 to 2, yet c must keep its stamp of 100 while b gets 110.
    list.Insert(1, "b");
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(list.LastUpdateTime("b"), 110.0f);
    EXPECT_FLOAT_EQ(list.LastUpdateTime("c"), 100.0f);

    list.SetAsComplete("c");
    list.RemoveAt(0);
    EXPECT_EQ(list.IndexOf("c"), 1);
    EXPECT_TRUE(list.IsComplete("c"));  // the state moved with its element

    clock->now = 120;
    list.Set(0, "d");  // replaces b: b is gone, d is new
    EXPECT_THROW((void)list.IsPartial("b"), ItemNotFoundException);
    EXPECT_TRUE(list.IsPartial("d"));
    EXPECT_FLOAT_EQ(list.LastUpdateTime("d"), 120.0f);
    // c already sits at index 1, so placing it at index 0 as well would make a duplicate.
    EXPECT_THROW(list.Set(0, "c"), DuplicateItemException);
    list.Set(1, "c");  // the same element keeps its state
    EXPECT_TRUE(list.IsComplete("c"));

    std::string copy[3];
    list.CopyTo(copy, 1);
    EXPECT_EQ(copy[1], "d");
    EXPECT_EQ(copy[2], "c");
    // Two elements starting at index 2 would need slots 2 and 3, but the array ends at slot 2.
    EXPECT_THROW(list.CopyTo(copy, 2), std::out_of_range);
    EXPECT_THROW((void)list[2], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.Contains("c"));
    list.Add("c");  // no stale state survives a clear
    EXPECT_TRUE(list.IsPartial("c"));
}

}  // namespace
}  // namespace core::collections
