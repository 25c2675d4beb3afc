/*
 * Checks how the raw prerequisite texts of an upgrade record become requirements per level.
 * ReadGroups cuts a text into bracketed lists, and ByLevel pairs the listed levels with the groups
 * of names and of values by position, so the three lists have to line up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "salon/rules/zones/upgrades/UpgradePrerequisites.h"

namespace salon::rules {
namespace {

using Groups = std::vector<std::vector<std::string>>;

// A group runs from the latest opening bracket to the next closing one, so "[A[B]" loses its A and
// an unclosed "[B" yields nothing. Commas split without trimming, which keeps " B" and the empty
// entry in "[A,,B]".
TEST(UpgradePrerequisitesTest, GroupsAreTheBracketedTextsInOrder) {
    struct Row {
        const char* text;
        Groups groups;
    };
    const Row rows[] = {
        {"[STORY_A_COMPLETED],[SEATS,LIGHTS]", {{"STORY_A_COMPLETED"}, {"SEATS", "LIGHTS"}}},
        {"[A]", {{"A"}}},
        {"[A, B]", {{"A", " B"}}},
        {"[A,,B]", {{"A", "", "B"}}},
        {"[]", {{""}}},
        {"[[A]]", {{"A"}}},
        {"[A[B]", {{"B"}}},
        {"x[A]y[B", {{"A"}}},
        {"[A],[B]]", {{"A"}, {"B"}}},
        {"no groups", {}},
        {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(UpgradePrerequisites::ReadGroups(row.text), row.groups);
    }
}

TEST(UpgradePrerequisitesTest, AHundredThousandCharactersAreReadWithoutRecursion) {
    std::string open(100'000, '[');
    EXPECT_TRUE(UpgradePrerequisites::ReadGroups(open).empty());
    std::string many;
    while (many.size() < 100'000) many += "[A,B],";
    // Each "[A,B]," is 6 characters long, so the text ends at 100,002 characters and holds 16,667
    // groups.
    EXPECT_EQ(UpgradePrerequisites::ReadGroups(many).size(), many.size() / 6);
    std::string oneLong = "[" + std::string(100'000, 'x') + "]";
    ASSERT_EQ(UpgradePrerequisites::ReadGroups(oneLong).size(), 1u);
}

TEST(UpgradePrerequisitesTest, EachListedLevelTakesItsGroupOfNamesAndValues) {
    UpgradeStaticModel record;
    record.id = "SEATS";
    record.prerequisitesRaw = "[STORY_A_COMPLETED],[SEATS,LIGHTS]";
    record.prerequisitesValuesRaw = "[1],[5, x]";
    record.prerequisitesLevels = {0, 10};
    const auto byLevel = UpgradePrerequisites::ByLevel(record);
    ASSERT_EQ(byLevel.size(), 2u);
    EXPECT_EQ(byLevel.at(0).names, std::vector<std::string>{"STORY_A_COMPLETED"});
    EXPECT_EQ(byLevel.at(0).values, std::vector<float>{1});
    EXPECT_EQ(byLevel.at(10).names, (std::vector<std::string>{"SEATS", "LIGHTS"}));
    // The " x" in the second value group is no number and reads as 0, which keeps the values in
    // step with the names.
    EXPECT_EQ(byLevel.at(10).values, (std::vector<float>{5, 0}));

    record.prerequisitesValuesRaw = "";
    EXPECT_TRUE(UpgradePrerequisites::ByLevel(record).empty());
}

TEST(UpgradePrerequisitesTest, LevelsWithoutAGroupOrListedTwiceAreLeftOutAndReported) {
    UpgradeStaticModel record;
    record.id = "SEATS";
    record.prerequisitesRaw = "[A],[B]";
    record.prerequisitesValuesRaw = "[1],[2]";
    // The second 5 is a repeat, so the first group "A" stays; 9 is third in a list with only two
    // groups. That makes the two errors counted below.
    record.prerequisitesLevels = {5, 5, 9};
    platform::LogCapture capture;
    const auto byLevel = UpgradePrerequisites::ByLevel(record);
    ASSERT_EQ(byLevel.size(), 1u);
    EXPECT_EQ(byLevel.at(5).names, std::vector<std::string>{"A"});
    EXPECT_EQ(capture.Count(platform::LogType::Error), 2);
}

}  // namespace
}  // namespace salon::rules
