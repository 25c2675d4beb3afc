// The "bonuses" table of the salon's game data reads as salon bonus records that every applicator accepts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BonusFakes.h"
#include "core/json/JsonSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/bonus/eBonusType.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace employeestest {
namespace {

struct BonusTables {
    nlohmann::ordered_map<std::string, VeskoBonusStaticModel> bonuses;
    template <class V>
    void Describe(V& v) {
        v("bonuses", bonuses);
    }
};
struct BonusDocument {
    BonusTables gameData;
    template <class V>
    void Describe(V& v) {
        v("gameData", gameData);
    }
};

std::shared_ptr<BonusDocument> ReadDocument(const core::json::JsonSystem& json) {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "gamedata" / "salon_gamedata_1.json");
    std::stringstream text;
    text << in.rdbuf();
    return json.DeserializeObject<BonusDocument>(text.str());
}

TEST(BonusGameDataTest, EveryRecordHasValuesAKnownTypeAndAnEmployee) {
    const core::json::JsonSystem json{nullptr};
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
        EXPECT_EQ(record.id, id);
        EXPECT_FALSE(record.bonus.empty());
        EXPECT_NE(StringExtensions::ToEnumType<eBonusType>(record.type), eBonusType::Unknown);
        EXPECT_FALSE(record.externalID.empty());
        EXPECT_GE(record.minLevelToApply, 0);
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
        ASSERT_NE(bonuses.find(c.id), bonuses.end());
        BonusRig rig;
        rig.employees->working = c.staff;
        EXPECT_NEAR(rig.employeesBonus->CalculateBonusPercentage(bonuses.at(c.id), c.level, c.main),
                    c.expected, 1e-6f);
    }
    for (const auto& [id, record] : bonuses) {
        const bool main =
            StringExtensions::ToEnumType<eBonusType>(record.type) == eBonusType::MainMoneyBonus ||
            StringExtensions::ToEnumType<eBonusType>(record.type) == eBonusType::MainReputationBonus;
        EXPECT_EQ(main, IsMainCharacter(record.externalID))
            << id << ": the main income is the main character's";
    }
}

}  // namespace
}  // namespace employeestest
