// The salon's authored tables, texts and settings read cleanly with the salon records and hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/economy/marketing/MarketingStaticModel.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierStaticModel.h"
#include "salon/rules/emotes/EmoteView.h"
#include "salon/rules/offers/FlashOfferStaticModel.h"
#include "salon/rules/offers/boosters/VideoBoosterStaticModel.h"
#include "salon/rules/stories/LoveInterestExtensions.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/StoryStaticModel.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/rules/styles/StyleStaticModel.h"
#include "salon/rules/utilities/StringExtensions.h"
#include "salon/rules/zones/VeskoZoneConstants.h"
#include "salon/rules/zones/VeskoZoneSettings.h"
#include "salon/rules/zones/VeskoZoneStaticModel.h"
#include "salon/rules/zones/ZoneEnums.h"
#include "salon/rules/zones/ZoneTimersSettings.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"
#include "salon/rules/zones/upgrades/UpgradePrerequisites.h"
#include "salon/rules/zones/upgrades/UpgradeStaticModel.h"

namespace salon::rules {
namespace {

namespace fs = std::filesystem;
// The build must define SALON_ASSETS_DIR; every asset path below starts from it.
const fs::path kAssets = SALON_ASSETS_DIR;

// Looks up through find because nlohmann's ordered_map has no contains; the same code also serves
// std::map.
template <class Map>
bool Has(const Map& map, const std::string& key) {
    return map.find(key) != map.end();
}

// A file that can't be opened gives an empty string and no error here, so a missing asset shows up
// only when its text is parsed.
std::string Text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Describe ties each field to its key in the game data, and the JSON system calls it with a
// visitor. A table added here needs a line there too, or it stays empty and the loops over it
// check nothing.
struct Tables {
    nlohmann::ordered_map<std::string, VeskoZoneStaticModel> zones;
    std::map<std::string, UpgradeStaticModel> upgrades;
    // Insertion order is kept, so the chapter test can see the order in which the stories were
    // read. A sorted map would hide a misplaced chapter.
    nlohmann::ordered_map<std::string, StoryStaticModel> stories;
    nlohmann::ordered_map<std::string, StoryCharacterStaticModel> storyCharacters;
    std::map<std::string, FlashOfferStaticModel> flashOffers;
    std::map<std::string, ProfitsMultiplierStaticModel> profitsMultipliers;
    std::map<std::string, MarketingStaticModel> marketing;
    std::map<std::string, VeskoVideoBoosterStaticModel> boosters;
    nlohmann::ordered_map<std::string, StyleStaticModel> styles;
    template <class V>
    void Describe(V& v) {
        v("zones", zones);
        v("upgrades", upgrades);
        v("stories", stories);
        v("storyCharacters", storyCharacters);
        v("flashOffers", flashOffers);
        v("profitsMultipliers", profitsMultipliers);
        v("marketing", marketing);
        v("boosters", boosters);
        v("styles", styles);
    }
};
// Mirrors the outer object of the asset, which wraps the tables in "gameData".
struct Document {
    Tables gameData;
    template <class V>
    void Describe(V& v) {
        v("gameData", gameData);
    }
};

// GoogleTest builds a new fixture for each test, so the asset is read anew every time and no test
// can see changes made by another.
class SalonGameDataTest : public ::testing::Test {
  public:
    // A fatal failure in SetUp keeps the test body from running, so a failed read is reported once
    // and not as a row of empty tables.
    void SetUp() override { ASSERT_NE(document, nullptr); }

    // Static because it runs while the fixture's members are still being initialised. The capture
    // lives only during the read, and a logged error fails the test even when a document comes
    // back.
    static std::shared_ptr<Document> Read(const core::json::JsonSystem& json) {
        platform::LogCapture capture;
        auto read = json.DeserializeObject<Document>(Text(kAssets / "gamedata" / "salon_gamedata_1.json"));
        EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
        return read;
    }
    // Gives the tables reference something valid to point at when the read failed. The static
    // object outlives the fixtures that refer to it.
    static const Tables& None() {
        static const Tables none;
        return none;
    }

    // These three members depend on their order: the JSON system must exist before the read, and
    // the document before the reference into it. The document pointer then keeps the tables alive.
    const core::json::JsonSystem json{nullptr};
    const std::shared_ptr<Document> document = Read(json);
    const Tables& tables = document ? document->gameData : None();
};

TEST_F(SalonGameDataTest, ZonesNameKnownKindsAndTheZonesTheRulesLookFor) {
    std::set<std::string> ids;
    std::set<eWorkAreaType> receptions;
    std::set<eZoneType> types;
    std::set<int> chairNumbers;
    for (const auto& [id, zone] : tables.zones) {
        SCOPED_TRACE(id);
        ids.insert(id);
        EXPECT_EQ(zone.id, id);
        // The text has to convert to a real enum value; Unknown here, and None for the work area
        // below, count as failures.
        const auto type = StringExtensions::ToEnumType<eZoneType>(zone.zoneType);
        EXPECT_NE(type, eZoneType::Unknown);
        types.insert(type);
        const auto area = StringExtensions::ToEnumType<eWorkAreaType>(zone.workArea);
        EXPECT_NE(area, eWorkAreaType::None);
        // The literal text "Unknown" is accepted as a deliberate choice. Any other text must
        // convert to a real controller type, so a misspelt name fails.
        EXPECT_TRUE(zone.controllerType == "Unknown" || StringExtensions::ToEnumType<eControllerType>(
                                                            zone.controllerType) != eControllerType::Unknown);
        // The names and money costs run parallel to the style count: a zone with 3 styles needs
        // three of each.
        EXPECT_EQ(static_cast<int>(zone.styleNames.size()), zone.styles);
        EXPECT_EQ(static_cast<int>(zone.styleMoneyCost.size()), zone.styles);
        if (type == eZoneType::ReceptionArea) receptions.insert(area);
        if (type == eZoneType::ChairCut) {
            EXPECT_EQ(zone.controllerType, "Upgradeable");
            EXPECT_FALSE(zone.upgrades.empty());
            // With position 0, rfind matches only at the start of the id, so this is a prefix
            // check.
            EXPECT_EQ(id.rfind("B_CHAIR_CUT_", 0), 0u);
            // Takes the number after the last underscore, so B_CHAIR_CUT_2 adds 2 to the set.
            chairNumbers.insert(StringExtensions::LastWordToNumber(id, '_'));
        }
        if (zone.controllerType == "Upgradeable") {
            EXPECT_GT(zone.levelingUpgradeFactor, 0);
        }
    }
    EXPECT_EQ(receptions, (std::set<eWorkAreaType>{eWorkAreaType::ZezuvIder, eWorkAreaType::CoffeeShop}));
    // Exact equality: a gap in the numbering fails, and so does a fourth chair, until this set is
    // changed with the data.
    EXPECT_EQ(chairNumbers, (std::set<int>{1, 2, 3}));
    for (const auto type : {eZoneType::ShampooChair, eZoneType::QuarterArea, eZoneType::WaitingArea})
        EXPECT_TRUE(types.contains(type)) << static_cast<int>(type);
    // The explicit string_view gives the list a single element type. The ids set holds
    // std::string, hence the conversion at the lookup.
    for (const auto id :
         {VeskoZoneConstants::RECEPTION_AREA_ID, VeskoZoneConstants::WAITING_AREA_ID,
          VeskoZoneConstants::SELLING_STAND_ID, VeskoZoneConstants::HOT_TOWEL_ID,
          VeskoZoneConstants::COFFEE_MACHINE_ID, VeskoZoneConstants::ADVERTISING_SIGN_ID,
          VeskoZoneConstants::TAVERN_AREA_TEMPLATE_ID, std::string_view("B_RECEPTION_CARPET")})
        EXPECT_TRUE(ids.contains(std::string(id))) << id;
    for (const auto id : VeskoZoneConstants::WAITING_AREAS_IDS)
        EXPECT_TRUE(ids.contains(std::string(id))) << id;
}

TEST_F(SalonGameDataTest, EveryUpgradeBelongsToOneZoneAndEndsItsThresholdsAtItsMaximum) {
    // Maps each upgrade to the zone that lists it, filled by the first loop and used by the second
    // to compare owners.
    std::map<std::string, std::string> zoneOf;
    for (const auto& [id, zone] : tables.zones) {
        for (const auto& upgrade : zone.upgrades) {
            EXPECT_TRUE(tables.upgrades.contains(upgrade)) << id << " lists " << upgrade;
            // The second value of emplace is false when the key is already there, so an upgrade
            // listed by two zones, or twice by one, fails.
            EXPECT_TRUE(zoneOf.emplace(upgrade, id).second) << upgrade << " is listed twice";
        }
    }
    for (const auto& [id, upgrade] : tables.upgrades) {
        SCOPED_TRACE(id);
        // The other direction: an upgrade that no zone lists fails here. Together with the loop
        // above, this gives every upgrade exactly one owner.
        EXPECT_TRUE(zoneOf.contains(id));
        // Fatal, because back() below must not be called on an empty list.
        ASSERT_FALSE(upgrade.levelsThresholds.empty());
        EXPECT_TRUE(std::is_sorted(upgrade.levelsThresholds.begin(), upgrade.levelsThresholds.end()));
        // For example, thresholds of 10, 25 and 50 need a maximum level of 50, and then three
        // bonuses and three extra bonuses.
        EXPECT_EQ(upgrade.levelsThresholds.back(), upgrade.maxLevel);
        EXPECT_EQ(upgrade.bonusPerThreshold.size(), upgrade.levelsThresholds.size());
        EXPECT_EQ(upgrade.extraBonusOnThreshold.size(), upgrade.levelsThresholds.size());
        for (const auto& text : {upgrade.systemType, upgrade.subsystemType, upgrade.resourceType})
            EXPECT_FALSE(text.empty());
        EXPECT_NE(StringExtensions::ToEnumType<eUpgradeSubSystemType>(upgrade.subsystemType),
                  eUpgradeSubSystemType::Unknown);
        EXPECT_NE(StringExtensions::ToEnumType<eUpgradeResourceType>(upgrade.resourceType),
                  eUpgradeResourceType::Unknown);
        const auto byLevel = UpgradePrerequisites::ByLevel(upgrade);
        // The grouped form must have as many entries as there are prerequisite levels, so none is
        // lost on the way.
        EXPECT_EQ(byLevel.size(), upgrade.prerequisitesLevels.size());
        for (const auto& [level, setup] : byLevel) {
            // Names and values are paired by position, so their counts have to agree.
            EXPECT_EQ(setup.names.size(), setup.values.size());
            for (const auto& name : setup.names) {
                // A prerequisite is an upgrade of the same zone or a story statistic; which statistics
                // the game writes is checked where the game's statistics service is at hand.
                if (tables.upgrades.contains(name))
                    EXPECT_EQ(zoneOf[name], zoneOf[id]) << name;
                else
                    EXPECT_NE(name.find("_COMPLETED"), std::string::npos) << name;
            }
        }
    }
}

TEST_F(SalonGameDataTest, MainChaptersRiseInOrderAndEveryCharacterHasItsStory) {
    std::vector<std::string> mainIds;
    // Starting at -1 lets the first chapter need 0 of its resource.
    int previous = -1;
    for (const auto& [id, story] : tables.stories) {
        SCOPED_TRACE(id);
        EXPECT_NE(story.Type(), StoryType::Unknown);
        EXPECT_FALSE(story.cutsceneId.empty());
        if (story.Type() == StoryType::Main) {
            mainIds.push_back(id);
            // Strictly rising: needs of 0, 10 and 20 pass, while two chapters that both need 10
            // fail.
            EXPECT_GT(story.resourceNeeded, previous);
            previous = story.resourceNeeded;
        } else {
            // A story outside the main line must name its employee.
            EXPECT_FALSE(story.employee.empty());
        }
        for (const auto& character : story.charactersUnlocked)
            EXPECT_TRUE(Has(tables.storyCharacters, character));
    }
    std::vector<std::string> expected;
    // The expected list is MAIN_CHAPTER_1 to MAIN_CHAPTER_8. Comparing vectors checks the order as
    // well as the ids, so a new chapter means raising this limit.
    for (int i = 1; i <= 8; ++i) expected.push_back("MAIN_CHAPTER_" + std::to_string(i));
    EXPECT_EQ(mainIds, expected);
    EXPECT_GT(tables.stories.size(), mainIds.size()) << "side stories";

    int candidates = 0;
    for (const auto& [id, character] : tables.storyCharacters) {
        EXPECT_TRUE(Has(tables.stories, character.lockedByStory)) << id;
        // Counts the characters whose id converts to a love interest; the total is checked after
        // the loop.
        if (LoveInterestExtensions::ToLoveInterest(id) != eLoveInterest::NONE) ++candidates;
    }
    EXPECT_EQ(candidates, 4);
    EXPECT_TRUE(Has(tables.storyCharacters, StoryCharacterStaticModel::LOVE_INTEREST_ID));
    for (const auto& [id, offer] : tables.flashOffers) {
        // The conditions pointer may be null and then counts as zero. Otherwise each condition
        // needs a value: two conditions require at least two values, and spare ones are allowed.
        EXPECT_GE(offer.unlocking_values.size(),
                  offer.unlockingConditions ? offer.unlockingConditions->size() : 0u)
            << id;
    }
}

TEST_F(SalonGameDataTest, TheEconomyTablesHoldTheRecordsTheRulesReadAndOneEntryPerStepOrTier) {
    ASSERT_TRUE(Has(tables.profitsMultipliers, ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER));
    for (const auto& [id, multiplier] : tables.profitsMultipliers) {
        EXPECT_EQ(multiplier.id, id);
        EXPECT_TRUE(multiplier.resource == "Money" || multiplier.resource == "Reputation") << id;
        EXPECT_GT(multiplier.stepDuration, 0) << id;
        // The cap must leave room for one full step: with a step of 60, a maximum of 60 passes and
        // 59 fails.
        EXPECT_GE(multiplier.maxDuration, multiplier.stepDuration) << id;
    }

    // Fatal, because at() on the next line throws when the record is absent.
    ASSERT_TRUE(Has(tables.marketing, MarketingStaticModel::MODEL_ID));
    const auto& campaign = tables.marketing.at(MarketingStaticModel::MODEL_ID);
    EXPECT_EQ(campaign.totalMoney.size(), campaign.adittionalClients.size());
    // One step per unlocked style: the zones' styles bound how many there can be.
    std::size_t styles = 0;
    for (const auto& [id, zone] : tables.zones)
        styles = std::max(styles, static_cast<std::size_t>(zone.styles));
    // The bound comes from the zone with the most styles: if that zone has 4, the campaign needs
    // at least 5 entries.
    EXPECT_GE(campaign.totalMoney.size(), styles + 1);
    // Equal neighbours pass; only a falling amount fails.
    EXPECT_TRUE(std::is_sorted(campaign.totalMoney.begin(), campaign.totalMoney.end()));
    EXPECT_GT(campaign.baseDuration, 0);

    std::set<std::string> types;
    for (const auto& [id, booster] : tables.boosters) {
        SCOPED_TRACE(id);
        EXPECT_EQ(booster.id, id);
        types.insert(booster.type);
        // The probabilities set the number of tiers, and the four amount and wait lists are read
        // against it, so each must have the same length.
        const auto tiers = booster.probabilities.size();
        EXPECT_GT(tiers, 0u);
        for (const auto* values :
             {&booster.minAmount, &booster.maxAmount, &booster.minWaitTime, &booster.maxWaitTime})
            EXPECT_EQ(values->size(), tiers);
        float sum = 0;
        for (float chance : booster.probabilities) sum += chance;
        // The chances are percentages of one draw, such as 60, 30 and 10. The float comparison
        // tolerates the small rounding error of the sum.
        EXPECT_FLOAT_EQ(sum, 100);
    }
    // Set equality demands that all six types are present and no others, while several boosters
    // may share a type.
    EXPECT_EQ(types, (std::set<std::string>{"SOFT_CURRENCY", "HARD_CURRENCY", "MORE_CLIENTS", "HAPPY_CLIENTS",
                                            "REPUTATION_CURRENCY", "STAMINA_BONUS"}));
}

TEST_F(SalonGameDataTest, EveryLanguageNamesTheZonesUpgradesAndCharacters) {
    for (const char* language : {"EN", "ES", "JA"}) {
        SCOPED_TRACE(language);
        // The sheets are copied on purpose of lifetime: the parsed document is a temporary that
        // ends with this statement, and a reference into it would dangle. Text that is not valid
        // JSON makes parse throw, which fails the test.
        const auto sheets = nlohmann::json::parse(
            Text(kAssets / "localization" / (std::string(language) + ".json")))["sheets"];
        const auto& zones = sheets["ZONES"];
        const auto& characters = sheets["CHARACTERS"];
        for (const auto& [id, zone] : tables.zones) EXPECT_TRUE(zones.contains(zone.localizationKey)) << id;
        // Upgrades have no sheet of their own; their names are looked up in the ZONES sheet.
        for (const auto& [id, upgrade] : tables.upgrades)
            EXPECT_TRUE(zones.contains(upgrade.localizationKey)) << id;
        for (const auto& [id, character] : tables.storyCharacters) {
            EXPECT_TRUE(characters.contains(character.NameKey())) << id;
            EXPECT_TRUE(characters.contains(character.DescKey())) << id;
        }
    }
}

TEST(SalonSettingsTest, TheZoneSettingsAssetsGiveSpeedsAndTimers) {
    // One capture spans the whole test, so the count must be 0 after the real assets and 2 after
    // both broken samples.
    platform::LogCapture capture;
    const auto zone = VeskoZoneSettings::FromJson(
        nlohmann::ordered_json::parse(Text(kAssets / "settings" / "zones" / "VeskoZoneSettings.json")));
    EXPECT_FALSE(zone.BuildSpeedFactors().empty());
    EXPECT_EQ(zone.BuildSpeedFactors().front(), 1.0f);
    const auto timers = ZoneTimersSettings::FromJson(
        nlohmann::ordered_json::parse(Text(kAssets / "settings" / "zones" / "ZoneTimersSettings.json")));
    for (const float seconds :
         {timers.waitBaseTime, timers.acceptanceBaseTime, timers.paymentBaseTime, timers.shampooBaseTime})
        EXPECT_GT(seconds, 0.0f);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);

    const auto bad =
        VeskoZoneSettings::FromJson(nlohmann::ordered_json::parse(R"({"buildSpeedFactors":[1,"x"]})"));
    // One entry of the wrong type empties the whole list; the valid 1 before it is not kept.
    EXPECT_TRUE(bad.BuildSpeedFactors().empty());
    const auto badTimers =
        ZoneTimersSettings::FromJson(nlohmann::ordered_json::parse(R"({"waitBaseTime":"long"})"));
    // Text in place of a number leaves the timer at zero.
    EXPECT_EQ(badTimers.waitBaseTime, 0.0f);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 2);
}

TEST_F(SalonGameDataTest, StylesNameKnownKindsAndKeepTheirConditionsOnLeadingLevels) {
    std::map<eStyleType, std::vector<std::string>> unlockedFromStart;
    std::vector<std::string> hairIds;
    for (const auto& [id, style] : tables.styles) {
        SCOPED_TRACE(id);
        EXPECT_EQ(style.id, id);
        // Fatal, so the type conversion below only ever sees these two names.
        ASSERT_TRUE(style.type == "Hair" || style.type == "Beard");
        EXPECT_NE(StringExtensions::ToEnumType<eStyleCategory>(style.categoryType), eStyleCategory::None);
        const auto type = StringExtensions::ToEnumType<eStyleType>(style.type);
        if (type == eStyleType::Hair) hairIds.push_back(id);
        if (style.isUnlocked) unlockedFromStart[type].push_back(id);
        // Must hold before the cast below, where a negative level would turn into a huge unsigned
        // size.
        ASSERT_GT(style.maxLevel, 0);
        const auto levels = static_cast<std::size_t>(style.maxLevel);
        // Every per-level list is indexed by level, so its length has to equal the maximum level.
        for (const auto* array :
             {&style.formationCost, &style.moneyBonus, &style.reputationBonus, &style.speedBonus})
            EXPECT_EQ(array->size(), levels);
        EXPECT_EQ(style.neededReputation.size(), levels);
        EXPECT_EQ(style.unlockingConditions.size(), levels);
        EXPECT_EQ(style.unlockingConditionsValues.size(), levels);
        EXPECT_TRUE(std::is_sorted(style.neededReputation.begin(), style.neededReputation.end()));

        // The controller reads requisites by position in the list of non-empty conditions: with conditions
        // on leading levels only, position and level agree.
        StyleController controller(nullptr, nullptr, nullptr, nullptr,
                                   std::make_shared<StyleModel>(std::make_shared<StyleStaticModel>(style)));
        // Fills LevelRequisites from the style record. The controller gets null for its other
        // collaborators, so this call has to work from the model alone.
        controller.SetLevelRequisites();
        for (std::size_t level = 0; level < levels; ++level) {
            const auto& condition = style.unlockingConditions[level];
            if (condition.empty()) {
                // At the first empty level, the requisites collected must number exactly the
                // levels already passed. Conditions "A", "B", "" give 2 requisites at level 2 and
                // pass; "A", "", "B" give 2 at level 1 and fail.
                EXPECT_EQ(controller.LevelRequisites().size(), level) << "a condition after an empty level";
                break;
            }
            // Guards the index on the next line.
            ASSERT_LT(level, controller.LevelRequisites().size());
            EXPECT_EQ(controller.LevelRequisites()[level].requisiteName, condition);
        }
    }
    // Indexing creates an empty list for a type with no unlocked style, so the check then fails
    // normally. Hair and beard each need at least one style open from the start.
    EXPECT_FALSE(unlockedFromStart[eStyleType::Hair].empty());
    EXPECT_FALSE(unlockedFromStart[eStyleType::Beard].empty());
    EXPECT_NE(std::find(hairIds.begin(), hairIds.end(), "STYLE_HAIR_02"), hairIds.end());
}

TEST(SalonAudioManifestTest, HoldsTheSoundsOfTheSalonPeople) {
    // The last argument turns parse exceptions off, so a missing or broken manifest gives a
    // discarded value, which the next line reports.
    const auto manifest = nlohmann::json::parse(Text(kAssets / "audio" / "manifest.json"), nullptr, false);
    ASSERT_FALSE(manifest.is_discarded());
    std::set<std::string> names;
    // A clip without a name adds an empty string instead of throwing, and only the sounds listed
    // below are required.
    for (const auto& clip : manifest["clips"]) names.insert(clip.value("name", ""));
    for (const auto name :
         {EmoteView::ANGRY_SOUND, EmoteView::HAPPY_SOUND, EmoteView::SAD_SOUND, std::string_view("cash")})
        EXPECT_TRUE(names.contains(std::string(name))) << name;
}

}  // namespace
}  // namespace salon::rules
