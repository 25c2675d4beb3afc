/*
 * Checks how StatModifierFactory turns text such as "%10" or "*2" into a modifier, and how its
 * subtracting creators reuse the add and multiply kinds with a negated value. The leading mark
 * picks the kind and the rest must be a complete finite number. Text that fails gives the shared
 * null modifier and a warning instead of a null pointer, so callers can use the result without a
 * check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/records/stats/AddStatModifier.h"
#include "data/records/stats/MultiplyStatModifier.h"
#include "data/records/stats/NullModifier.h"
#include "data/records/stats/PercentageStatModifier.h"
#include "data/records/stats/RoundedPercentageStatModifier.h"
#include "data/records/stats/StatModifierFactory.h"
#include "platform/log/LogCapture.h"

namespace data::records::stats {
namespace {

using L = EStatValueType;

enum class Kind { Add, Multiply, Percentage, RoundedPercentage };

// typeid compares the exact dynamic type, so an object of a derived class does not pass as its
// base kind. The argument must be a reference to the object; typeid on a pointer would give the
// pointer's static type.
bool IsKind(const StatModifier& m, Kind kind) {
    switch (kind) {
        case Kind::Add:
            return typeid(m) == typeid(AddStatModifier);
        case Kind::Multiply:
            return typeid(m) == typeid(MultiplyStatModifier);
        case Kind::Percentage:
            return typeid(m) == typeid(PercentageStatModifier);
        case Kind::RoundedPercentage:
            return typeid(m) == typeid(RoundedPercentageStatModifier);
    }
    return false;
}

TEST(StatModifierFactory, ParseReadsTheMarkAndTheNumber) {
    struct Case {
        std::string text;
        bool round;
        Kind kind;
        float value;
        L level;  // asked for Equipped
    };
    // Percentages land at Modified although Equipped is requested, while adds and multiplies keep
    // the requested level. The round flag matters for percentages alone: "*-1.5" with it set is
    // still a plain multiply. Spaces around the text, a plus sign and an exponent are accepted, so
    // "1E2" is 100.
    const std::vector<Case> cases = {
        {"%10", false, Kind::Percentage, 10, L::Modified},
        {"%10", true, Kind::RoundedPercentage, 10, L::Modified},
        {"*2", false, Kind::Multiply, 2, L::Equipped},
        {"*-1.5", true, Kind::Multiply, -1.5f, L::Equipped},
        {"-5", false, Kind::Add, -5, L::Equipped},
        {" +3.5 ", false, Kind::Add, 3.5f, L::Equipped},
        {"1E2", false, Kind::Add, 100, L::Equipped},
    };
    platform::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = StatModifierFactory::Parse(c.text, StatType::MAX_HP(), true, c.round, L::Equipped);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(IsKind(*m, c.kind));
        EXPECT_FLOAT_EQ(m->GetValue(), c.value);
        EXPECT_EQ(m->valueType, c.level);
        EXPECT_EQ(m->type, &StatType::MAX_HP());
        EXPECT_TRUE(m->IsPermanent);
        EXPECT_EQ(m->ID, "");
    }
    // None of the accepted texts may leave a log line, which is why one capture covers the whole
    // loop.
    EXPECT_TRUE(log.Entries().empty());
}

TEST(StatModifierFactory, TextThatIsNoNumberGivesTheNullModifierAndALine) {
    // A mark without a number, a second mark, trailing letters and a decimal comma all fail, as do
    // "nan" and "inf", which some number parsers would accept.
    for (const std::string text : {"abc", "", "%", "*", "10x", "%*5", "nan", "inf", "1,5"}) {
        SCOPED_TRACE(text);
        // Created anew for each text, so the count of 1 means one warning per failure.
        platform::LogCapture log;
        const auto m = StatModifierFactory::Parse(text, StatType::HP(), false, false, L::Equipped);
        // Compares with the shared instance, not merely with its content.
        EXPECT_EQ(m, NullModifier::Instance());
        EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
        EXPECT_TRUE(log.ContainsSubstring("#Stats# "));
    }
    // The requested type and level, HP and Equipped, are not carried over; the shared instance has
    // fixed fields of its own.
    const auto& null = *NullModifier::Instance();
    EXPECT_EQ(null.type, &StatType::NONE());
    EXPECT_EQ(null.ID, "null modifier");
    EXPECT_EQ(null.valueType, L::Modified);
    EXPECT_FALSE(null.IsPermanent);
}

TEST(StatModifierFactory, SubtractingKindsNegateTheValue) {
    // There is no separate subtracting class: subtracting 4 is an add of -4, and the second call
    // is a multiply by -0.5. Id, permanence and level pass through unchanged.
    const auto sub = StatModifierFactory::CreateSubModifier(StatType::HP(), "a", 4, false, L::Modified);
    const auto subMult =
        StatModifierFactory::CreateSubMultModifier(StatType::HP(), "b", 0.5f, true, L::Equipped);
    EXPECT_TRUE(IsKind(*sub, Kind::Add));
    EXPECT_FLOAT_EQ(sub->GetValue(), -4);
    EXPECT_TRUE(IsKind(*subMult, Kind::Multiply));
    EXPECT_FLOAT_EQ(subMult->GetValue(), -0.5f);
    EXPECT_EQ(subMult->ID, "b");
    EXPECT_TRUE(subMult->IsPermanent);
    EXPECT_EQ(subMult->valueType, L::Equipped);
}

}  // namespace
}  // namespace data::records::stats
