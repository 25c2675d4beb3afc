// The "bonuses" table of the salon's game data reads as salon bonus records that every applicator accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BonusFakes.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "modules/cards/CardStaticModel.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/bonus/eBonusType.h"
#include "salon/rules/employees/eEmployeeType.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace employeestest {
namespace {

// Each table is keyed by record id. The cards are stored under "premiumResearches", so the key and
// the field name differ on purpose of the data layout and must be kept apart.
struct BonusTables {
    nlohmann::ordered_map<std::string, VeskoBonusStaticModel> bonuses;
    nlohmann::ordered_map<std::string, VeskoPeopleStaticModel> people;
    nlohmann::ordered_map<std::string, modules::cards::CardStaticModel> cards;
    template <class V>
    void Describe(V& v) {
        v("bonuses", bonuses);
        v("people", people);
        v("premiumResearches", cards);
    }
};
// The tables sit one level down, under "gameData", so this wrapper is needed to reach them.
struct BonusDocument {
    BonusTables gameData;
    template <class V>
    void Describe(V& v) {
        v("gameData", gameData);
    }
};

// A file that cannot be opened is not reported here: the text is then simply empty. Callers
// therefore assert on the returned pointer before they touch the tables.
std::shared_ptr<BonusDocument> ReadDocument(const core::json::JsonSystem& json) {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "gamedata" / "salon_gamedata_1.json");
    std::stringstream text;
    text << in.rdbuf();
    return json.DeserializeObject<BonusDocument>(text.str());
}

TEST(BonusGameDataTest, EveryRecordHasValuesAKnownTypeAndAnEmployee) {
    const core::json::JsonSystem json{nullptr};
    // Covers only the parsing, where errors fail the test but warnings do not. The second capture
    // below starts after parsing, so its count of warnings and errors is about the loop over the
    // records.
    platform::LogCapture reading;
    const auto document = ReadDocument(json);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(reading.Count(platform::LogType::Error), 0);
    const auto& bonuses = document->gameData.bonuses;
    ASSERT_FALSE(bonuses.empty());
    platform::LogCapture capture;
    BonusRig rig;
    for (const auto& [id, record] : bonuses) {
        SCOPED_TRACE(id);
        // The id is held twice, as table key and as field, and lookups use the key while the
        // record carries the field, so the two must agree.
        EXPECT_EQ(record.id, id);
        EXPECT_FALSE(record.bonus.empty());
        // A misspelt type name, or one in the wrong case, reads as Unknown and would write no
        // bonus at all.
        EXPECT_NE(StringExtensions::ToEnumType<eBonusType>(record.type), eBonusType::Unknown);
        EXPECT_FALSE(record.externalID.empty());
        EXPECT_GE(record.minLevelToApply, 0);
        // If the first counting level were above maxLevel, the entry lookup would already be
        // capped at the first level that counts. Equal values are allowed.
        EXPECT_LE(record.minLevelToApply, record.maxLevel);
        VeskoBonusApplicatorFactory factory(rig.runtime, rig.employees, rig.employeesBonus);
        EXPECT_NE(factory.Create(record), nullptr);
    }
    EXPECT_EQ(capture.Count(platform::LogType::Warning) + capture.Count(platform::LogType::Error), 0)
        << ::testing::PrintToString(capture.Messages());
}

TEST(BonusGameDataTest, TheAuthoredBonusesGiveTheirHandComputedValues) {
    const core::json::JsonSystem json{nullptr};
    const auto document = ReadDocument(json);
    ASSERT_NE(document, nullptr);
    const auto& bonuses = document->gameData.bonuses;
    struct Case {
        const char* id;
        int level;
        bool main;
        int staff;
        float expected;
    };
    // An employee's value is the level's entry times (level - minLevelToApply + 1); the main
    // character's is the entry times the number working, so 0.02 with 4 working gives 0.08. In the
    // last case only the entry lookup is capped: the factor still comes from level 7, and 7 - 3 +
    // 1 = 5 for a first level of 3.
    const std::vector<Case> cases{
        {"BONUS_MAIN_MONEY", 1, true, 1, 0.02f},
        {"BONUS_MAIN_MONEY", 1, true, 4, 0.08f},
        {"BONUS_ANA_HAIR_MONEY", 1, false, 1, 0.05f},       // entry 1 x (1 - 1 + 1)
        {"BONUS_ANA_HAIR_MONEY", 5, false, 1, 0.40f},       // entry 5 x 5
        {"BONUS_ANA_HAIR_TIME_BASIC", 3, false, 1, 0.08f},  // entry 3 x (3 - 2 + 1)
        {"BONUS_LEO_HAIR_MONEY_ADVANCED", 4, false, 1, 0.10f},
        {"BONUS_NINA_BEARD_MONEY_ELABORATED", 7, false, 1, 0.40f},  // level 7 reads entry 5, x 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Stops at a missing id with its name in the trace; at() below would throw instead.
        ASSERT_NE(bonuses.find(c.id), bonuses.end());
        BonusRig rig;
        rig.employees->working = c.staff;
        // The products are of decimal fractions held as floats, hence a tolerance instead of exact
        // equality.
        EXPECT_NEAR(rig.employeesBonus->CalculateBonusPercentage(bonuses.at(c.id), c.level, c.main),
                    c.expected, 1e-6f);
    }
    // Checked in both directions. The staff factor is picked by employee id, not by bonus type, so
    // a main income record owned by an ordinary employee would be multiplied by levels instead of
    // by the number working.
    for (const auto& [id, record] : bonuses) {
        const bool main =
            StringExtensions::ToEnumType<eBonusType>(record.type) == eBonusType::MainMoneyBonus ||
            StringExtensions::ToEnumType<eBonusType>(record.type) == eBonusType::MainReputationBonus;
        EXPECT_EQ(main, IsMainCharacter(record.externalID))
            << id << ": the main income is the main character's";
    }
}

TEST(BonusGameDataTest, EveryEmployeeListsItsOwnBonusesAndACardUnlocksIt) {
    const core::json::JsonSystem json{nullptr};
    const auto document = ReadDocument(json);
    ASSERT_NE(document, nullptr);
    const auto& tables = document->gameData;
    int employees = 0;
    for (const auto& [id, person] : tables.people) {
        // People without an employee type are skipped silently. The total at the end of the test
        // guards against an employee dropping out of the checks this way.
        if (StringExtensions::ToEnumType<eEmployeeType>(person.employeeType) == eEmployeeType::None) continue;
        SCOPED_TRACE(id);
        ++employees;
        EXPECT_FALSE(person.basicBonuses.empty());
        // Both lists go through the same checks, so a story bonus must exist and belong to this
        // person just as a basic one must.
        std::vector<std::string> listed = person.basicBonuses;
        listed.insert(listed.end(), person.storyMaxedBonuses.begin(), person.storyMaxedBonuses.end());
        for (const auto& bonusId : listed) {
            const auto bonus = tables.bonuses.find(bonusId);
            ASSERT_NE(bonus, tables.bonuses.end()) << bonusId;
            // The bonus names its owner and the owner lists the bonus; a copied id in either place
            // breaks the match.
            EXPECT_EQ(bonus->second.externalID, id) << bonusId;
            // An unlock is a card's: listed by the employee it would follow its own level.
            EXPECT_NE(StringExtensions::ToEnumType<eBonusType>(bonus->second.type),
                      eBonusType::EmployeeUnlock)
                << bonusId;
        }
        // The main character needs no unlock record, so the remaining checks do not apply.
        if (IsMainCharacter(id)) continue;
        int unlocks = 0;
        std::string unlock;
        for (const auto& [bonusId, bonus] : tables.bonuses) {
            if (bonus.externalID == id && bonus.type == "EmployeeUnlock") {
                ++unlocks;
                unlock = bonusId;
            }
        }
        // Unlocked levels are kept as one number per employee, so two unlock records for the same
        // person would compete for it.
        EXPECT_EQ(unlocks, 1);
        // Only a card applies an unlock record: without one the employee stays locked for good.
        EXPECT_TRUE(std::ranges::any_of(tables.cards,
                                        [&](const auto& card) { return card.second.bonusId == unlock; }))
            << "no card drives " << unlock;
    }
    // Adding or removing an employee in the data means changing this number as well.
    EXPECT_EQ(employees, 4);
}

// A card drives the bonus it names at its own level: an employee's unlock record, which opens that employee
// to the card's level. Any other bonus would follow the card's level instead of its employee's.
TEST(BonusGameDataTest, EveryCardUnlocksAnEmployeeOfItsOwn) {
    const core::json::JsonSystem json{nullptr};
    const auto document = ReadDocument(json);
    ASSERT_NE(document, nullptr);
    const auto& tables = document->gameData;
    ASSERT_FALSE(tables.cards.empty());
    // Maps each employee to the first card found to unlock it.
    std::map<std::string, std::string> cardOf;
    for (const auto& [id, card] : tables.cards) {
        SCOPED_TRACE(id);
        const auto bonus = tables.bonuses.find(card.bonusId);
        // Must end the test on failure, because the iterator is dereferenced right after. The same
        // holds for the person lookup below.
        ASSERT_TRUE(bonus != tables.bonuses.end()) << "no bonus " << card.bonusId;
        EXPECT_EQ(StringExtensions::ToEnumType<eBonusType>(bonus->second.type), eBonusType::EmployeeUnlock)
            << card.bonusId;
        const auto employee = tables.people.find(bonus->second.externalID);
        ASSERT_TRUE(employee != tables.people.end()) << "no person " << bonus->second.externalID;
        EXPECT_NE(StringExtensions::ToEnumType<eEmployeeType>(employee->second.employeeType),
                  eEmployeeType::None);
        // emplace() keeps the existing pair when the employee is already there and returns an
        // iterator to it, so the message can name the earlier card as well as the current one.
        const auto [other, added] = cardOf.emplace(employee->first, id);
        EXPECT_TRUE(added) << employee->first << " is unlocked by " << other->second << " too";
    }
}

}  // namespace
}  // namespace employeestest
