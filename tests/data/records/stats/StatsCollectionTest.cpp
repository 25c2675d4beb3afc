/*
 * Exercises a StatsCollection through the stats it holds: modifiers go in through the collection,
 * and their effect is read from the test's own shared pointers to the same stats. Lookups and
 * enumeration are checked by comparing pointers, so they show which object comes back and not
 * merely an equal one. A type that is not held yields the shared NullStat, whose indifference to
 * modifiers and subscribers the last test pins down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "data/records/stats/NullStat.h"
#include "data/records/stats/Stat.h"
#include "data/records/stats/StatModifierFactory.h"
#include "data/records/stats/StatsCollection.h"

namespace data::records::stats {
namespace {

using L = EStatValueType;

TEST(StatsCollection, ModifiersReachTheStatOfTheirTypeOnly) {
    auto hp = std::make_shared<Stat>(StatType::HP(), 100);
    auto maxHp = std::make_shared<Stat>(StatType::MAX_HP(), 200);
    StatsCollection stats{maxHp, hp};
    // The flat 10 makes HP 100 + 10 = 110, and the factor 0.5 is added to one, so MAX_HP becomes
    // 200 * 1.5 = 300. The NONE entry must change neither.
    const std::vector<std::shared_ptr<StatModifier>> modifiers = {
        StatModifierFactory::CreateAddModifier(StatType::HP(), "", 10, false, L::Equipped),
        StatModifierFactory::CreateMultModifier(StatType::MAX_HP(), "", 0.5f, false, L::Equipped),
        StatModifierFactory::CreateAddModifier(StatType::NONE(), "", 99, false, L::Equipped),
    };
    stats.AddModifierList(modifiers);
    EXPECT_FLOAT_EQ(hp->GetCurrentValue(), 110);
    EXPECT_FLOAT_EQ(maxHp->GetCurrentValue(), 300);
    // Removal gets the very objects that were added, and both stats fall back to their base
    // values.
    stats.RemoveModifierList(modifiers);
    EXPECT_FLOAT_EQ(hp->GetCurrentValue(), 100);
    EXPECT_FLOAT_EQ(maxHp->GetCurrentValue(), 200);

    // A null modifier is accepted without effect.
    stats.AddModifier(nullptr);
    stats.AddModifier(modifiers[0]);
    stats.ClearModifiersOfStat(StatType::HP());
    EXPECT_FLOAT_EQ(hp->GetCurrentValue(), 100);
    stats.ClearModifiersOfStat(StatType::NONE());  // the null stat: nothing
}

TEST(StatsCollection, LooksUpByTypeAndEnumeratesInEntryOrder) {
    auto hp = std::make_shared<Stat>(StatType::HP(), 1);
    auto maxHp = std::make_shared<Stat>(StatType::MAX_HP(), 2);
    StatsCollection stats;
    EXPECT_EQ(stats.GetStat(StatType::HP()), NullStat::Instance());
    EXPECT_FALSE(stats.HasStat(StatType::HP()));
    stats.AddStat(maxHp);
    stats.AddStats(std::vector<std::shared_ptr<IStat>>{hp});
    auto replacement = std::make_shared<Stat>(StatType::MAX_HP(), 3);
    stats.AddStat(replacement);  // replaces in place
    EXPECT_EQ(stats.Count(), 2);
    EXPECT_EQ(stats.GetStat(StatType::MAX_HP()), replacement);
    std::vector<std::shared_ptr<IStat>> seen(stats.begin(), stats.end());
    // The replacement takes over the first place, although it was added after hp.
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<IStat>>{replacement, hp}));
    stats.Clear();
    EXPECT_EQ(stats.Count(), 0);

    // Two stats of one type are refused at construction, whereas AddStat replaces. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_THROW((StatsCollection{hp, std::make_shared<Stat>(StatType::HP(), 5)}), std::invalid_argument);
}

TEST(StatsCollection, NullStatIgnoresEverything) {
    const auto& none = NullStat::Instance();
    // Even a modifier of the null stat's own type leaves its value at 0.
    none->AddModifier(StatModifierFactory::CreateAddModifier(StatType::NONE(), "", 5, false, L::Modified));
    EXPECT_FLOAT_EQ(none->GetCurrentValue(), 0);
    EXPECT_FLOAT_EQ(none->GetValue(L::Character), 0);
    EXPECT_EQ(&none->Type(), &StatType::NONE());
    bool heard = false;
    auto subscription = none->SubscribeOnValueChange().Subscribe([&](float) { heard = true; });
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace data::records::stats
