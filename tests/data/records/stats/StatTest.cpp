/*
 * Checks the Stat calculation, its notifications and the linkers that feed one stat from another.
 * A stat has three levels, Character, Equipped and Modified, and each is built on the one below,
 * so a change low down rebuilds what lies above it. Kept modifiers and linkers are applied again
 * at a rebuild, while direct changes to a rebuilt level are lost. Expected numbers are worked out
 * by hand, and most tests compare all three levels after each step, as an error often shows just
 * in a higher one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/stats/AddStatModifier.h"
#include "data/records/stats/MultiplyStatModifier.h"
#include "data/records/stats/NullModifier.h"
#include "data/records/stats/PercentageStatModifier.h"
#include "data/records/stats/RoundedPercentageStatModifier.h"
#include "data/records/stats/Stat.h"
#include "data/records/stats/linking/RatioBasedLinker.h"

namespace data::records::stats {
namespace {

using L = EStatValueType;

// Permanent modifiers are applied once and not listed, so the flag defaults to false and most
// tests work with modifiers that can be deleted again.
std::shared_ptr<StatModifier> Add(float value, L level, bool permanent = false) {
    return std::make_shared<AddStatModifier>(StatType::HP(), "add", value, permanent, level);
}
std::shared_ptr<StatModifier> Mult(float value, L level) {
    return std::make_shared<MultiplyStatModifier>(StatType::HP(), "mult", value, false, level);
}
std::shared_ptr<StatModifier> Percent(float value, L level) {
    return std::make_shared<PercentageStatModifier>(StatType::HP(), "pct", value, false, level);
}
std::shared_ptr<StatModifier> Rounded(float value, L level) {
    return std::make_shared<RoundedPercentageStatModifier>(StatType::HP(), "rnd", value, false, level);
}

// The order of the fields is the order of the levels, so {100, 120, 180} reads from the lowest to
// the highest.
struct Levels {
    float character, equipped, modified;
};

void ExpectLevels(const Stat& stat, Levels expected) {
    EXPECT_FLOAT_EQ(stat.GetValue(L::Character), expected.character);
    EXPECT_FLOAT_EQ(stat.GetValue(L::Equipped), expected.equipped);
    EXPECT_FLOAT_EQ(stat.GetValue(L::Modified), expected.modified);
}

struct CombinationCase {
    std::string name;
    float base;
    // Factories, so that the modifiers are created when the case runs and are not shared between
    // stats.
    std::vector<std::function<std::shared_ptr<StatModifier>()>> modifiers;  // added in order
    Levels expected;
};

TEST(Stat, ModifierCombinationsGiveHandComputedLevels) {
    // Multiply and percentage add a share of the level below to their own level. With 100 at
    // Character, an equipped add of 10 and a multiply by 1 give 100 + 10 + 100 = 210, not 220,
    // because the multiply does not see the add. At Modified the share is taken from Equipped: 120
    // + 50 % of 120 = 180. Rounded percentages round the share itself, with halves going to the
    // even number: 2.5 gives 2 and 3.5 gives 4.
    const std::vector<CombinationCase> cases = {
        {"add at modified", 100, {[] { return Add(10, L::Modified); }}, {100, 100, 110}},
        {"equipped add then percentage of the equipped value",
         100,
         {[] { return Add(20, L::Equipped); }, [] { return Percent(50, L::Modified); }},
         {100, 120, 180}},
        {"percentage first still reads the equipped value once rebuilt",
         100,
         {[] { return Percent(50, L::Modified); }, [] { return Add(20, L::Equipped); }},
         {100, 120, 180}},
        {"multiply at equipped reads the character value",
         100,
         {[] { return Mult(0.5f, L::Equipped); }},
         {100, 150, 150}},
        {"equipped multiply ignores earlier equipped adds",
         100,
         {[] { return Add(10, L::Equipped); }, [] { return Mult(1, L::Equipped); }},
         {100, 210, 210}},
        {"multiply at modified reads the equipped value",
         100,
         {[] { return Add(20, L::Equipped); }, [] { return Mult(1, L::Modified); }},
         {100, 120, 240}},
        {"rounded percentage: 2.5 rounds to 2", 10, {[] { return Rounded(25, L::Equipped); }}, {10, 12, 12}},
        {"rounded percentage: 3.5 rounds to 4", 14, {[] { return Rounded(25, L::Equipped); }}, {14, 18, 18}},
        {"rounded percentage: -2.5 rounds to -2",
         -10,
         {[] { return Rounded(25, L::Equipped); }},
         {-10, -12, -12}},
        {"unrounded percentage keeps the fraction",
         10,
         {[] { return Percent(25, L::Equipped); }},
         {10, 12.5f, 12.5f}},
        {"permanent add at character changes the character value",
         100,
         {[] { return Add(5, L::Character, true); }, [] { return Mult(1, L::Equipped); }},
         {105, 210, 210}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stat stat(StatType::HP(), c.base);
        // The order of adding is part of the case: a percentage added first is computed on 100,
        // and must be computed again once the equipped add raises that level to 120.
        for (const auto& make : c.modifiers) stat.AddModifier(make());
        ExpectLevels(stat, c.expected);
    }
}

TEST(Stat, DeletingModifiersRestoresTheValues) {
    Stat stat(StatType::HP(), 100);
    const auto flat = Add(10, L::Modified);
    const auto equipped = Add(20, L::Equipped);
    const auto percent = Percent(50, L::Modified);
    const auto rounded = Rounded(25, L::Equipped);  // 25 % of 100 = 25
    for (const auto& m : {flat, equipped, percent, rounded}) stat.AddModifier(m);
    // Equipped is 100 + 20 + 25 = 145, and the 50 % share at Modified is taken from that 145.
    ExpectLevels(stat, {100, 145, 227.5f});  // 145 + 10 + 72.5

    // Removing a modified-level add leaves Equipped alone and lowers the top value by exactly 10.
    stat.DeleteModifier(flat);
    ExpectLevels(stat, {100, 145, 217.5f});
    // Both upper levels move: Equipped falls to 125, and the percentage is taken anew from it, 125
    // + 62.5 = 187.5.
    stat.DeleteModifier(equipped);
    ExpectLevels(stat, {100, 125, 187.5f});
    stat.DeleteModifier(rounded);  // takes off the 25 it added
    ExpectLevels(stat, {100, 100, 150});
    stat.DeleteModifier(percent);
    ExpectLevels(stat, {100, 100, 100});

    stat.AddModifier(flat);
    // The argument can be the very entry that is being removed, so the deletion must not depend on
    // it after the erase.
    stat.DeleteModifier(stat.GetModifiers(L::Modified).front());  // the list's own entry
    EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 100);
    stat.DeleteModifier(flat);  // no longer listed: nothing
    // A modifier that was never added must be ignored as well; taking its value off without
    // finding it in the list would give 93.
    stat.DeleteModifier(Add(7, L::Modified));
    ExpectLevels(stat, {100, 100, 100});
    EXPECT_TRUE(stat.GetModifiers(L::Equipped).empty());
    EXPECT_TRUE(stat.GetModifiers(L::Modified).empty());
}

TEST(Stat, NullAndPermanentModifiersAreNotKept) {
    Stat stat(StatType::HP(), 100);
    // A null pointer is skipped and not stored. The null modifier below is a real object that
    // changes no value, which explains the one entry in the list.
    stat.AddModifier(nullptr);
    stat.AddModifier(NullModifier::Instance());
    ExpectLevels(stat, {100, 100, 100});
    EXPECT_EQ(stat.GetModifiers(L::Modified).size(), 1u);  // the null modifier is listed like any other

    // A permanent modified-level modifier lasts until the modified value is rebuilt.
    Stat other(StatType::HP(), 100);
    other.AddModifier(Add(5, L::Modified, true));
    EXPECT_FLOAT_EQ(other.GetCurrentValue(), 105);
    EXPECT_TRUE(other.GetModifiers(L::Modified).empty());
    // The equipped add forces a rebuild of Modified from 101. The permanent 5 was not kept in a
    // list, so it is not applied again and 106 would be wrong.
    other.AddModifier(Add(1, L::Equipped));
    ExpectLevels(other, {100, 101, 101});
}

TEST(Stat, SettingALevelRebuildsTheLevelsAboveIt) {
    Stat stat(StatType::HP(), 100);
    stat.AddModifier(Mult(0.5f, L::Equipped));
    stat.AddModifier(Add(10, L::Modified));
    ExpectLevels(stat, {100, 150, 160});

    // The multiply is worked out again from the new value: 200 + 100 = 300, then the add of 10 on
    // top.
    stat.SetValue(L::Character, 200);
    ExpectLevels(stat, {200, 300, 310});
    stat.AddValue(L::Equipped, 5);  // the equipped value itself, kept until the next rebuild from Character
    ExpectLevels(stat, {200, 305, 315});
    // A change at Character rebuilds Equipped from its modifiers, 100 + 50 = 150, so the 5 added
    // directly to it above disappears.
    stat.SubstractValue(L::Character, 100);
    ExpectLevels(stat, {100, 150, 160});

    // Direct changes of the modified value last until it is rebuilt.
    stat.AddToModifiedValue(40);
    EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 200);
    stat.SetModifiedValue(1);
    stat.SubstractFromModifiedValue(2);
    EXPECT_FLOAT_EQ(stat.GetCurrentValue(), -1);
    stat.SetValue(L::Modified, 7);  // rebuilding from Modified rebuilds nothing
    EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 7);
    // Adding 0 changes no character value but still triggers the rebuild, which wipes the direct 7
    // and restores 150 + 10.
    stat.AddValue(L::Character, 0);
    EXPECT_FLOAT_EQ(stat.GetCurrentValue(), 160);

    // A value outside the enumeration reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(stat.GetValue(static_cast<L>(7)), 0);
    // The base value is the equipped one, 150 here, and not the character value of 100.
    EXPECT_FLOAT_EQ(stat.GetBaseValue(), 150);
}

TEST(Stat, ClearingModifiersRebuildsWithoutThem) {
    Stat stat(StatType::HP(), 100);
    stat.AddModifier(Add(20, L::Equipped));
    stat.AddModifier(Add(10, L::Modified));
    // Clearing one level keeps the other level's modifiers: 120 loses its add of 10 at the top but
    // keeps the equipped 20.
    stat.ClearModifiers(L::Modified);
    ExpectLevels(stat, {100, 120, 120});
    stat.AddModifier(Add(10, L::Modified));
    // The modified add must be applied again on the lowered level, which gives 100 + 10 = 110.
    stat.ClearModifiers(L::Equipped);
    ExpectLevels(stat, {100, 100, 110});
    stat.AddModifier(Add(20, L::Equipped));
    stat.ClearModifiers();
    ExpectLevels(stat, {100, 100, 100});
    EXPECT_TRUE(stat.GetModifiers(L::Equipped).empty());
    EXPECT_TRUE(stat.GetModifiers(L::Modified).empty());
}

TEST(Stat, SubscribersHearEachChangeOfTheModifiedValueOnce) {
    Stat stat(StatType::HP(), 100);
    std::vector<float> heard;
    // Subscribing does not deliver the current 100; the first value heard is the 120 caused by the
    // equipped add, since Modified rises with it.
    auto subscription = stat.SubscribeOnValueChange().Subscribe([&](float v) { heard.push_back(v); });
    stat.AddModifier(Add(20, L::Equipped));
    stat.AddModifier(Percent(50, L::Modified));
    stat.AddModifier(Percent(0, L::Modified));  // no change: nobody told
    // From 0 the levels become 20 and then 20 + 50 % of 20 = 30. The steps in between must not be
    // published, so one value is expected.
    stat.SetValue(L::Character, 0);             // rebuild publishes once, with the final value
    EXPECT_EQ(heard, (std::vector<float>{120, 180, 30}));

    std::vector<float> filtered;
    // Where filters the same stream: 50 is held back and 500 passes, while the unfiltered
    // subscriber hears both.
    auto big = stat.Where([](float v) { return v > 100; }).Subscribe([&](float v) { filtered.push_back(v); });
    stat.SetModifiedValue(50);
    stat.SetModifiedValue(500);
    EXPECT_EQ(filtered, (std::vector<float>{500}));

    // After this the change to 1 must not arrive, so the last value heard stays 500.
    subscription.Unsubscribe();
    stat.SetModifiedValue(1);
    EXPECT_EQ(heard.back(), 500);
}

TEST(Stat, OnValueDecreasedSharesOneLastValueAcrossSubscribers) {
    Stat stat(StatType::HP(), 10);
    std::vector<float> first, second;
    {
        auto a = stat.OnValueDecreased().Subscribe([&](float v) { first.push_back(v); });
        // The starting 10 is the first value compared against: 8 is a decrease, 9 is a rise and is
        // skipped, 7 is a decrease again.
        for (float v : {8.0f, 9.0f, 7.0f}) stat.SetModifiedValue(v);
        EXPECT_EQ(first, (std::vector<float>{8, 7}));

        // The second subscriber's filter sees the value after the first one has already recorded it.
        auto b = stat.OnValueDecreased().Subscribe([&](float v) { second.push_back(v); });
        // The first subscriber's filter stores 5 as the last value before the second one compares,
        // so the second sees 5 against 5, no decrease, and stays silent. Giving each subscriber
        // its own last value would change this result.
        stat.SetModifiedValue(5);
        EXPECT_EQ(first.back(), 5);
        EXPECT_TRUE(second.empty());
    }
    stat.SetModifiedValue(1);  // both subscriptions ended when they went out of scope
    EXPECT_EQ(first.back(), 5);
}

TEST(Stat, SubscriptionOutlivingItsStatEndsQuietly) {
    // Declared outside the block so that it outlives the stat it belongs to.
    platform::Subscription subscription;
    {
        Stat stat(StatType::HP(), 1);
        subscription = stat.SubscribeOnValueChange().Subscribe([](float) {});
        EXPECT_TRUE(subscription.IsActive());
    }
    // Destroying the stat ends the subscription from the other side, and unsubscribing afterwards
    // must still be harmless.
    EXPECT_FALSE(subscription.IsActive());
    subscription.Unsubscribe();
}

TEST(StatLinking, RatioLinkerFeedsTheTruncatedShareOfItsSource) {
    struct Case {
        float source, ratio, fed;
    };
    // The share is cut towards zero, not rounded or floored: 7 x 0.5 = 3.5 feeds 3 and -3.5 feeds
    // -3, where flooring would give -4. A ratio above 1 is allowed, so 3 x 2 feeds 6.
    for (const Case c : {Case{7, 0.5f, 3}, Case{-7, 0.5f, -3}, Case{10, 0.25f, 2}, Case{3, 2, 6}}) {
        SCOPED_TRACE(c.source);
        auto source = std::make_shared<Stat>(StatType::MAX_HP(), c.source);
        Stat target(StatType::HP(), 100);
        auto linker = std::make_shared<linking::RatioBasedLinker>(source, c.ratio, L::Modified);
        target.AddLinker(linker);
        EXPECT_FLOAT_EQ(target.GetCurrentValue(), 100 + c.fed);
        // Removing the linker takes its share off straight away, without waiting for a rebuild.
        target.RemoveLinker(linker);
        EXPECT_FLOAT_EQ(target.GetCurrentValue(), 100);
    }
}

TEST(StatLinking, LinkersAreKeptWithTheirLevelAndFedOnceAcrossRebuilds) {
    auto source = std::make_shared<Stat>(StatType::MAX_HP(), 40);
    Stat target(StatType::HP(), 100);
    auto modified = std::make_shared<linking::RatioBasedLinker>(source, 0.5f, L::Modified);   // feeds 20
    auto equipped = std::make_shared<linking::RatioBasedLinker>(source, 0.25f, L::Equipped);  // feeds 10
    // Each linker adds its share to its own level when it is added: Modified becomes 120, then
    // Equipped becomes 110 while Modified stays at 120.
    target.AddLinker(modified);
    target.AddLinker(equipped);
    EXPECT_EQ(target.GetLinkers(L::Modified).size(), 1u);
    EXPECT_EQ(target.GetLinkers(L::Equipped).size(), 1u);
    // Linker operations do not recalculate: the equipped share reaches the modified value at the next
    // rebuild, and repeated rebuilds feed each share once.
    EXPECT_FLOAT_EQ(target.GetBaseValue(), 110);
    EXPECT_FLOAT_EQ(target.GetCurrentValue(), 120);
    // Adding 0 at Equipped rebuilds Modified as 110 + 20 = 130. Three rounds show that the share
    // is fed afresh each time and does not pile up to 170.
    for (int i = 0; i < 3; ++i) target.AddValue(L::Equipped, 0);
    ExpectLevels(target, {100, 110, 130});
    target.SetValue(L::Character, 100);
    ExpectLevels(target, {100, 110, 130});

    // The shares double to 40 and 20, but they are read just when the target rebuilds: Equipped
    // 120, Modified 120 + 40 = 160.
    source->SetValue(L::Character, 80);  // the target is not told; its next rebuild reads the new shares
    target.SetValue(L::Character, 100);
    ExpectLevels(target, {100, 120, 160});

    target.ClearLinkers();
    EXPECT_TRUE(target.GetLinkers(L::Modified).empty());
    EXPECT_TRUE(target.GetLinkers(L::Equipped).empty());
    // Modified loses its own 40 but still stands on the old equipped value of 120, until the
    // rebuild below brings it to 100.
    ExpectLevels(target, {100, 100, 120});  // each share taken off its own level
    target.SetValue(L::Character, 100);
    ExpectLevels(target, {100, 100, 100});

    // Null linkers are ignored on both calls, and so is one that is no longer attached; otherwise
    // its share would be taken off a second time.
    target.AddLinker(nullptr);
    target.RemoveLinker(nullptr);
    target.RemoveLinker(modified);  // no longer listed: nothing
    ExpectLevels(target, {100, 100, 100});
}

TEST(StatLinking, LinkerOfAGoneSourceFeedsNothing) {
    Stat target(StatType::HP(), 100);
    std::shared_ptr<linking::RatioBasedLinker> linker;
    {
        // The linker does not keep its source alive: once this block ends the stat is destroyed
        // and the linker reports a null source.
        auto source = std::make_shared<Stat>(StatType::MAX_HP(), 50);
        linker = std::make_shared<linking::RatioBasedLinker>(source, 1, L::Modified);
    }
    EXPECT_EQ(linker->Stat(), nullptr);
    // Adding such a linker is still allowed, and it leaves the target at 100 instead of using the
    // vanished stat.
    target.AddLinker(linker);
    EXPECT_FLOAT_EQ(target.GetCurrentValue(), 100);
}

}  // namespace
}  // namespace data::records::stats
