// The people table of the salon's game data reads cleanly and names what the people rules look for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/people/VeskoPeopleConstants.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/people/eVeskoPeopleType.h"
#include "salon/rules/stories/PropPeopleController.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {
namespace {

// Maps only the people section; the test reaches the other sections through the raw JSON.
struct PeopleTables {
    nlohmann::ordered_map<std::string, VeskoPeopleStaticModel> people;
    template <class V>
    void Describe(V& v) {
        v("people", people);
    }
};
struct PeopleDocument {
    PeopleTables gameData;
    template <class V>
    void Describe(V& v) {
        v("gameData", gameData);
    }
};

// A file that cannot be opened gives an empty string, not an exception, so the failure surfaces
// only when the text is parsed.
std::string DocumentText() {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "gamedata" / "salon_gamedata_1.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PeopleGameDataTest, EveryPeopleTypeHasARecordAndTheNamedOnesExist) {
    const auto text = DocumentText();
    const core::json::JsonSystem json{nullptr};
    // Opened before the parse, so an error logged while reading fails the test even if a document
    // still comes back.
    platform::LogCapture log;
    const auto document = json.DeserializeObject<PeopleDocument>(text);
    ASSERT_TRUE(document);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    // The same text is parsed again, untyped, to look up the ids that records refer to. The auto
    // copies the section out of the temporary that parse returns. As raw is const, indexing it
    // cannot add a key, so the sections looked up below have to exist.
    const auto raw = nlohmann::ordered_json::parse(text)["gameData"];

    std::set<eVeskoPeopleType> types;
    bool loveInterestProp = false;
    for (const auto& [id, record] : document->gameData.people) {
        SCOPED_TRACE(id);
        // The id stands twice, as map key and as field, so the two can drift apart when a record
        // is copied.
        EXPECT_EQ(record.id, id);
        const auto type = StringExtensions::ToEnumType<eVeskoPeopleType>(record.type);
        EXPECT_NE(type, eVeskoPeopleType::Unknown);
        types.insert(type);
        // The streamed id names the broken link, since the scope trace names only the record.
        for (const auto& bonus : record.basicBonuses) EXPECT_TRUE(raw["bonuses"].contains(bonus)) << bonus;
        for (const auto& bonus : record.storyMaxedBonuses)
            EXPECT_TRUE(raw["bonuses"].contains(bonus)) << bonus;
        if (type == eVeskoPeopleType::Employee || type == eVeskoPeopleType::MainCharacter) {
            EXPECT_FALSE(record.basicBonuses.empty());
        }
        if (type == eVeskoPeopleType::PropPeople) {
            EXPECT_FALSE(record.statisticRequirement.empty());
            EXPECT_FALSE(record.visualName.empty());
            // Visual names stay plain template suffixes.
            EXPECT_EQ(record.visualName.find_first_of("/\\."), std::string::npos);
            EXPECT_TRUE(raw["zones"].contains(record.zoneLinked)) << record.zoneLinked;
            EXPECT_TRUE(raw["schedules"].contains(record.scheduleTypeTrigger)) << record.scheduleTypeTrigger;
            // One such prop is enough, and its id needs only to contain the constant.
            loveInterestProp |= id.find(PropPeopleController::LOVE_INTEREST_ID) != std::string::npos;
        }
    }
    // The set counts a type once however many records share it. Unknown in the set could make up
    // for a type without a record, but the EXPECT_NE in the loop would already have failed.
    EXPECT_EQ(types.size(), JsonEnumNames(eVeskoPeopleType{}).size() - 1);  // all but Unknown
    EXPECT_TRUE(document->gameData.people.count("VESKO_CLIENT") > 0);
    EXPECT_TRUE(document->gameData.people.count(std::string(VeskoPeopleConstants::MAIN_CHARACTER_ID)) > 0);
    EXPECT_TRUE(loveInterestProp);
}

}  // namespace
}  // namespace salon::rules
