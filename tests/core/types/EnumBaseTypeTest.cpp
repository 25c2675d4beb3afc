/*
 * Checks a base class for enum-like objects, whose members are static instances with a name and a
 * running number. Subclasses publish their members through Fields(), and Parse searches that list
 * by name and uses GetDefaultValue when nothing matches. One counter numbers the objects of all
 * subclasses, temporary ones included, so tests compare differences between numbers, not fixed
 * values. The helper types cover a normal enum, one that extends another and one without fields or
 * a default.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/types/EnumBaseType.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

class StatType : public EnumBaseType {
  public:
    explicit StatType(std::string_view name) : EnumBaseType(name) {}
    static const StatType& NONE();
    static const StatType& HP();
    static const StatType& ATTACK();
    const EnumBaseType* GetDefaultValue() const override { return &NONE(); }
    // The span points into a static array, so it stays valid after the call. Building the array
    // calls the accessors and thereby creates the members.
    static std::span<const Field> Fields() {
        static const std::array<Field, 3> fields = {
            {{"NONE", &NONE()}, {"HP", &HP()}, {"ATTACK", &ATTACK()}}};
        return fields;
    }

  private:
    // Only declared here, because a struct holding StatType objects needs StatType to be complete.
    struct All;
    static const All& Members();
};

// Built together on first use, so the numbers follow this order.
struct StatType::All {
    // The names are written in small or mixed case, while lookups and Name() work with capitals.
    StatType none{"none"};
    StatType hp{"hp"};
    StatType attack{"Attack"};
};

const StatType::All& StatType::Members() {
    // Built once and kept, so each member has a fixed address and Parse results can be compared as
    // pointers.
    static const All all;
    return all;
}
const StatType& StatType::NONE() { return Members().none; }
const StatType& StatType::HP() { return Members().hp; }
const StatType& StatType::ATTACK() { return Members().attack; }

// Lists its base's fields as well, like a subclass inheriting static fields.
class BonusStatType : public StatType {
  public:
    explicit BonusStatType(std::string_view name) : StatType(name) {}
    // Kept apart from the base's members, so it takes its number when it is first used.
    static const BonusStatType& LUCK() {
        static const BonusStatType luck("luck");
        return luck;
    }
    static std::span<const Field> Fields() {
        // The lambda runs once, copying the base's fields and then adding LUCK. Parsing a
        // BonusStatType therefore also meets entries that are only StatType.
        static const std::vector<Field> fields = [] {
            std::vector<Field> all(StatType::Fields().begin(), StatType::Fields().end());
            all.push_back({"LUCK", &LUCK()});
            return all;
        }();
        return fields;
    }
};

// Has no fields and no default; it serves to show that unrelated subclasses draw on the same
// counter.
class ShapeType : public EnumBaseType {
  public:
    explicit ShapeType(std::string_view name) : EnumBaseType(name) {}
    const EnumBaseType* GetDefaultValue() const override { return nullptr; }
    static std::span<const Field> Fields() { return {}; }
};

TEST(EnumBaseTypeTest, MembersTakeConsecutiveNumbersAcrossSubclassesAndUpperCaseNames) {
    // The two objects are made back to back with nothing numbered in between, so their values
    // differ by exactly 1.
    const StatType first("mana");
    const ShapeType second("circle");
    EXPECT_EQ(second.Value(), first.Value() + 1);
    // Peeking shows the number the next object would get.
    EXPECT_EQ(EnumBaseType::PeekNextId(), second.Value() + 1);
    EXPECT_EQ(first.Name(), "MANA");
    EXPECT_EQ(first.ToString(), "MANA");
    EXPECT_EQ(StatType::ATTACK().Value(), StatType::HP().Value() + 1);
}

TEST(EnumBaseTypeTest, ParseTrimsAndIgnoresCase) {
    EXPECT_EQ(EnumBaseType::Parse<StatType>("  hp\t"), &StatType::HP());
    EXPECT_EQ(EnumBaseType::Parse<StatType>("aTTack"), &StatType::ATTACK());
    // With two type arguments the first is the type of the result and the second the one whose
    // fields are searched.
    EXPECT_EQ((EnumBaseType::Parse<EnumBaseType, StatType>("HP")), &StatType::HP());
    EXPECT_EQ((EnumBaseType::Parse<StatType, BonusStatType>("hp")), &StatType::HP());
    EXPECT_EQ(EnumBaseType::Parse<BonusStatType>("luck"), &BonusStatType::LUCK());
    // The name is found, but its object fails the conversion to the result type. That gives null,
    // not the default member.
    EXPECT_EQ(EnumBaseType::Parse<BonusStatType>("hp"), nullptr);  // a field, but no BonusStatType
}

TEST(EnumBaseTypeTest, UnknownNameLogsAndGivesTheDefaultMember) {
    // Creates the members before the counter is read. Otherwise their three numbers could be taken
    // inside Parse, and the difference would be 4 instead of 1.
    StatType::Fields();
    platform::LogCapture log;
    const int before = EnumBaseType::PeekNextId();
    EXPECT_EQ(EnumBaseType::Parse<StatType>(" mana "), &StatType::NONE());
    EXPECT_EQ(EnumBaseType::PeekNextId(), before + 1);  // the throw-away "new" member took a number
    ASSERT_EQ(log.Count(platform::LogType::Error), 1);
    const std::string line = log.Entries().front().message;
    // The message quotes the name trimmed but in its original case. Only the start and the end of
    // the type name are checked, leaving out how the unnamed namespace is spelled.
    EXPECT_EQ(line.rfind("mana is not defined for type core::", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with("StatType")) << line;
}

TEST(EnumBaseTypeTest, ArrayParseKeepsOrderAndLength) {
    const std::vector<std::string> names{"attack", "nothing", "HP"};
    platform::LogCapture log;
    // An unknown name does not shorten the result: "nothing" becomes NONE at index 1, so positions
    // still match the input.
    const auto members = EnumBaseType::Parse<StatType>(std::span<const std::string>(names));
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0], &StatType::ATTACK());
    EXPECT_EQ(members[1], &StatType::NONE());
    EXPECT_EQ(members[2], &StatType::HP());
}

TEST(EnumBaseTypeTest, EqualityAndOrderingTreatNullAsItsOwnCase) {
    const EnumBaseType* none = nullptr;
    const EnumBaseType* hp = &StatType::HP();
    // Two nulls are equal, while a null and a member differ whichever side the null is on.
    EXPECT_TRUE(EnumBaseType::AreEqual(none, nullptr));
    EXPECT_FALSE(EnumBaseType::AreEqual(none, hp));
    EXPECT_FALSE(EnumBaseType::AreEqual(hp, nullptr));
    EXPECT_TRUE(EnumBaseType::AreEqual(hp, &StatType::HP()));
    EXPECT_FALSE(hp->Equals(nullptr));
    EXPECT_TRUE(StatType::HP() == StatType::HP());
    EXPECT_FALSE(StatType::HP() == StatType::ATTACK());
    // A negative result places a member before null.
    EXPECT_EQ(hp->CompareTo(nullptr), -1);

    std::vector<const StatType*> members{&StatType::HP(), &StatType::NONE(), &StatType::ATTACK()};
    // The order is by name, not by number: ATTACK was created last and has the highest number of
    // the three, yet it sorts first.
    std::sort(members.begin(), members.end(),
              [](const StatType* a, const StatType* b) { return a->CompareTo(b) < 0; });
    EXPECT_EQ(members,
              (std::vector<const StatType*>{&StatType::ATTACK(), &StatType::HP(), &StatType::NONE()}));
}

}  // namespace
}  // namespace core
