/*
 * Checks decorators that keep a wrapped Stat within a maximum, a minimum or both. When a
 * modifier's outcome would pass the limit, the decorator adds a substitute to the stat whose
 * amount lands exactly on it; otherwise the modifier goes through as it is. Callers keep using the
 * original modifier, so the decorator must find the substitutes again when that one is deleted.
 * The tests hold the inner stat as well, to inspect which modifiers it really lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/stats/AddStatModifier.h"
#include "data/records/stats/MaxAndMinStatLockerDecorator.h"
#include "data/records/stats/MaxStatLockerDecorator.h"
#include "data/records/stats/MinStatLockerDecorator.h"
#include "data/records/stats/MultiplyStatModifier.h"
#include "data/records/stats/PercentageStatModifier.h"
#include "data/records/stats/Stat.h"

namespace data::records::stats {
namespace {

using L = EStatValueType;

enum class Lock { Max, Min, MaxAndMin };

// The minimum is used for Lock::Min alone; the combined lock takes none and stops at 0. The caller
// keeps its own pointer to the stat, so both see the same values.
std::shared_ptr<IStat> Decorate(Lock lock, std::shared_ptr<Stat> stat, float minimum) {
    switch (lock) {
        case Lock::Max:
            return std::make_shared<MaxStatLockerDecorator>(stat);
        case Lock::Min:
            return std::make_shared<MinStatLockerDecorator>(stat, minimum);
        case Lock::MaxAndMin:
            return std::make_shared<MaxAndMinStatLockerDecorator>(stat);
    }
    // Reached just for a value outside the enumerators, since each case above returns.
    return nullptr;
}

struct LockCase {
    std::string name;
    Lock lock;
    float minimum;
    float current;  // base is 100
    // A factory rather than a finished modifier, so the object is created inside the loop and the
    // test can compare its identity with what the stat lists.
    std::function<std::shared_ptr<StatModifier>()> modifier;
    float expectedCurrent;
    bool substituted;
};

TEST(StatLockerDecorator, ModifiersPastTheLimitAreReplacedByAnAddThatStopsThere) {
    // The outer call fixes the value and the returned lambda copies it, because v is gone by the
    // time the loop runs the lambda.
    const auto add = [](float v) {
        return [v] { return std::make_shared<AddStatModifier>(StatType::HP(), "m", v, false, L::Modified); };
    };
    const auto mult = [](float v) {
        return [v] {
            return std::make_shared<MultiplyStatModifier>(StatType::HP(), "m", v, false, L::Modified);
        };
    };
    // A substitute's amount is the limit minus the current value. For the first multiply, 80 + 80
    // x 0.5 = 120 passes 100, so an add of 20 replaces it; for the last case, 90 + 90 x -2 = -90
    // is below 0, so an add of -90 does. The percentage passes the maximum unchecked: 90 + 50 % of
    // 100 = 140.
    const std::vector<LockCase> cases = {
        {"max: add of 30 on 90 becomes 10", Lock::Max, 0, 90, add(30), 100, true},
        {"max: multiply outcome is current + current x value", Lock::Max, 0, 80, mult(0.5f), 100, true},
        {"max: within the base passes", Lock::Max, 0, 90, add(5), 95, false},
        {"max: a percentage is never checked", Lock::Max, 0, 90,
         [] { return std::make_shared<PercentageStatModifier>(StatType::HP(), "m", 50, false, L::Modified); },
         140, false},
        {"min 0: add of -30 on 10 becomes -10", Lock::Min, 0, 10, add(-30), 0, true},
        {"min -5: the same add becomes -15", Lock::Min, -5, 10, add(-30), -5, true},
        {"min 5: stops at the positive minimum", Lock::Min, 5, 10, add(-30), 5, true},
        {"min: above the minimum passes", Lock::Min, 0, 10, add(-10), 0, false},
        {"max and min: capped at the base", Lock::MaxAndMin, 0, 90, add(30), 100, true},
        {"max and min: stops at 0", Lock::MaxAndMin, 0, 90, add(-120), 0, true},
        {"max and min: multiply below 0", Lock::MaxAndMin, 0, 90, mult(-2), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stat = std::make_shared<Stat>(StatType::HP(), 100);
        // The starting value is set by an add placed directly on the stat, around the lock; 90
        // needs an add of -10. It stays listed, which is why two modifiers are expected below and
        // one after the deletion.
        stat->AddModifier(
            std::make_shared<AddStatModifier>(StatType::HP(), "", c.current - 100, false, L::Modified));
        const auto locked = Decorate(c.lock, stat, c.minimum);
        const auto modifier = c.modifier();
        locked->AddModifier(modifier);
        EXPECT_FLOAT_EQ(locked->GetCurrentValue(), c.expectedCurrent);
        const auto& listed = stat->GetModifiers(L::Modified);
        ASSERT_EQ(listed.size(), 2u);
        // Compares pointers: the last entry is the caller's own object when it passed, and another
        // object when it was replaced.
        EXPECT_EQ(listed.back() == modifier, !c.substituted);

        // The caller deletes by the original even where the stat lists a substitute, and the value
        // must return to where it began, for example from 100 to 90.
        locked->DeleteModifier(modifier);
        EXPECT_FLOAT_EQ(locked->GetCurrentValue(), c.current);
        EXPECT_EQ(stat->GetModifiers(L::Modified).size(), 1u);
    }
}

TEST(StatLockerDecorator, SubstituteKeepsTheOriginalsIdentityAtTheModifiedLevel) {
    auto stat = std::make_shared<Stat>(StatType::MAX_HP(), 100);
    MaxStatLockerDecorator locked(stat);
    const auto original =
        std::make_shared<AddStatModifier>(StatType::MAX_HP(), "sword", 30, true, L::Equipped);
    locked.AddModifier(original);
    locked.AddModifier(original);  // each addition makes its own substitute
    // Permanent substitutes are applied once and not kept; a kept one would be listed here.
    EXPECT_TRUE(stat->GetModifiers(L::Modified).empty());
    // The stat was already at its base, so each substitute added 100 - 100 = 0. The original 30
    // must not get through, not even for a permanent modifier.
    EXPECT_FLOAT_EQ(stat->GetCurrentValue(), 100);

    auto other = std::make_shared<Stat>(StatType::MAX_HP(), 100);
    MaxStatLockerDecorator lockedOther(other);
    const auto kept = std::make_shared<AddStatModifier>(StatType::MAX_HP(), "shield", 30, false, L::Equipped);
    lockedOther.AddModifier(kept);
    lockedOther.AddModifier(kept);
    const auto& listed = other->GetModifiers(L::Modified);
    ASSERT_EQ(listed.size(), 2u);
    // The original asked for the equipped level, but its substitute is placed at the modified
    // level, so nothing may appear here.
    EXPECT_TRUE(other->GetModifiers(L::Equipped).empty());
    for (const auto& substitute : listed) {
        EXPECT_EQ(substitute->type, &StatType::MAX_HP());
        EXPECT_EQ(substitute->ID, "shield");
        EXPECT_FALSE(substitute->IsPermanent);
        EXPECT_EQ(substitute->valueType, L::Modified);
    }
    EXPECT_FLOAT_EQ(listed[0]->GetValue(), 0);  // base - current, with current already at the base
    // One deletion removes both substitutes, so the decorator has to remember all that were made
    // for an original, not just the latest.
    lockedOther.DeleteModifier(kept);
    EXPECT_TRUE(other->GetModifiers(L::Modified).empty());
    EXPECT_EQ(&lockedOther.Type(), &StatType::MAX_HP());
}

TEST(StatLockerDecorator, ClearingPassesOnAndStreamsAreTheWrappedStats) {
    auto stat = std::make_shared<Stat>(StatType::HP(), 100);
    MinStatLockerDecorator locked(stat, 0);
    std::vector<float> heard;
    auto subscription = locked.SubscribeOnValueChange().Subscribe([&](float v) { heard.push_back(v); });
    // 100 - 150 would be -50, so the substitute takes off 100 and the stream reports 0. Clearing
    // through the decorator then reports 100, heard on the stream of the wrapped stat.
    locked.AddModifier(std::make_shared<AddStatModifier>(StatType::HP(), "", -150, false, L::Modified));
    locked.ClearModifiers();
    EXPECT_EQ(heard, (std::vector<float>{0, 100}));
    EXPECT_TRUE(stat->GetModifiers(L::Modified).empty());
}

}  // namespace
}  // namespace data::records::stats
