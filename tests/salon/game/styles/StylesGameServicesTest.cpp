/*
 * Checks how visual settings and statistics become answers for styles and people. Three suites
 * parse the same JSON text into VeskoVisualSettings, then query it directly, through the style
 * loader service and through the people service with a seeded random source. The last suite
 * combines a styles rig with an in-memory statistics store, where the seen mark of a style lives.
 * Where a log line is expected, the capture is created before the call that writes it.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/people/VeskoPeopleVisualBlueprintsService.h"
#include "salon/game/styles/NewStylesAvailableService.h"
#include "salon/game/styles/StylesVisualBlueprintsService.h"
#include "salon/game/visuals/VeskoVisualSettings.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleFakes.h"

namespace salon::game {
namespace {

using Json = nlohmann::ordered_json;
using rules::eStyleColorType;
using rules::eStyleType;
using rules::eVeskoPeopleType;

// The gaps are what the tests probe: a 7 where an object belongs, a family with a count of 0, and
// no entry for Beard, Red or Employee. The keys are looked up as spelled here; blueprintsFoder
// supplies the folder in the loader's path.
const char* kSettings = R"({
  "cityVisuals": [ { "cityID": "DEFAULT", "peopleVisuals": [
      { "peopleType": "Client", "blueprintsFoder": "People/Client", "blueprintPrefix": "Client_", "blueprintsCount": 3 },
      { "peopleType": "PropPeople", "blueprintsFoder": "People/Props", "blueprintPrefix": "Prop_", "blueprintsCount": 0 } ] } ],
  "styleVisuals": [ { "styleType": "Hair", "blueprintsFoder": "Styles/Hair", "blueprintPrefix": "Hair_", "blueprintsCount": 4 },
                    7 ],
  "styleColorsMaterials": [ { "color": "Blond", "isInterior": true, "material": "hair_blond_in" },
                            { "color": "Blond", "isInterior": false, "material": "hair_blond_out" } ] })";

// Integers alone are stored; double and float writes are dropped and read back as 0.
struct Statistics : modules::statistics::Primary::IStatisticsSystem {
    std::map<std::string, int> ints;
    void Initialize() override {}
    void Dispose() override {}
    // An id never written reads 0 and is not inserted, which is how an untouched style comes out
    // as unchecked.
    int GetInt(const std::string& id) const override { return ints.contains(id) ? ints.at(id) : 0; }
    double GetDouble(const std::string&) const override { return 0; }
    float GetFloat(const std::string&) const override { return 0; }
    void SetInt(const std::string& id, int value) override { ints[id] = value; }
    void SetDouble(const std::string&, double) override {}
    void SetFloat(const std::string&, float) override {}
    void AddInt(const std::string& id, int value) override { ints[id] += value; }
    void AddDouble(const std::string&, double) override {}
    void AddFloat(const std::string&, float) override {}
    void Save() override {}
};

TEST(VeskoVisualSettingsTest, ReadsFamiliesAndNamedMaterialsAndSkipsABadEntry) {
    platform::LogCapture log;
    const auto settings = VeskoVisualSettings::FromJson(Json::parse(kSettings));
    // Of the two array entries the 7 is dropped with a log line and the Hair entry stays. Parsing
    // goes on, as the materials below show.
    EXPECT_EQ(settings.styleVisuals.size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("an entry of \"styleVisuals\" is not an object"));
    ASSERT_NE(settings.FindCityVisuals("DEFAULT"), nullptr);
    EXPECT_EQ(
        settings.FindCityVisuals("DEFAULT")->FindPeopleVisuals(eVeskoPeopleType::Client)->blueprintsCount, 3);
    EXPECT_EQ(settings.GetStyleColorMaterial(eStyleColorType::Blond, true)->name(), "hair_blond_in");
    EXPECT_EQ(settings.GetStyleColorMaterial(eStyleColorType::Blond, false)->name(), "hair_blond_out");
    // A colour or type without an entry gives null, not a fallback.
    EXPECT_EQ(settings.GetStyleColorMaterial(eStyleColorType::Red, false), nullptr);
    EXPECT_EQ(settings.FindStyleVisuals(eStyleType::Beard), nullptr);
}

TEST(StylesVisualBlueprintsServiceTest, AStyleTypeWithoutSettingsGivesNoLoaderAndALogLine) {
    platform::Engine engine;
    const auto container = engine.world().CreateGameObject("Hair");
    StylesVisualBlueprintsService service(
        std::make_shared<VeskoVisualSettings>(VeskoVisualSettings::FromJson(Json::parse(kSettings))), {});
    const auto loader = service.CreateBlueprintLoader(eStyleType::Hair, container);
    ASSERT_TRUE(loader);
    // The path is folder, slash, prefix and suffix: Styles/Hair, then Hair_, then 03_styled.
    EXPECT_EQ(loader->GenerateFullBlueprintPath("03_styled"), "Styles/Hair/Hair_03_styled");
    platform::LogCapture log;
    EXPECT_EQ(service.CreateBlueprintLoader(eStyleType::Beard, container), nullptr);
    EXPECT_TRUE(log.Contains("#Styles# Couldn't find visual settings for style type Beard"));
}

TEST(VeskoPeopleVisualBlueprintsServiceTest, DrawsFromOneToTheCountAndOneForAnEmptyFamily) {
    VeskoPeopleVisualBlueprintsService service(
        std::make_shared<VeskoVisualSettings>(VeskoVisualSettings::FromJson(Json::parse(kSettings))),
        std::make_shared<platform::Random>(11), {});
    std::set<int> drawn;
    // Two hundred draws from three values make a missing one practically impossible, and seed 11
    // fixes the sequence. Comparing the whole set also rules out 0 and 4, so the range runs from 1
    // up to and including the count.
    for (int i = 0; i < 200; ++i) drawn.insert(service.SelectRandomBlueprintSuffix(eVeskoPeopleType::Client));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    // A count of 0 leaves no range to draw from; the answer is still suffix 1.
    EXPECT_EQ(service.SelectRandomBlueprintSuffix(eVeskoPeopleType::PropPeople), 1);
    EXPECT_EQ(service.GetPeopleVisualBlueprintPrefix(eVeskoPeopleType::Client), "Client_");
    platform::LogCapture log;
    EXPECT_EQ(service.CalculateBlueprintsCount(eVeskoPeopleType::Employee), 0);
    EXPECT_TRUE(log.Contains("#People# Unable to find visual settings for people Employee"));
}

TEST(NewStylesAvailableServiceTest, AnUnlockableStyleIsNewUntilItsCheckedStatisticIsSet) {
    styletest::StylesRig rig;
    const auto statistics = std::make_shared<Statistics>();
    rig.records->Add("STYLE_HAIR_02", "Hair");
    rig.records->Add("STYLE_BEARD_01", "Beard");
    // Both records go in before Initialize, and Find below returns the controller for one of them.
    rig.system->Initialize();
    NewStylesAvailableService service(rig.system, statistics);
    const auto hair = rig.system->Find(eStyleType::Hair, "STYLE_HAIR_02");
    ASSERT_TRUE(hair);
    EXPECT_TRUE(service.IsNewStyleAvailableAndUnchecked(*hair));
    EXPECT_TRUE(service.IsNewStyleAvailableAndUnchecked(eStyleType::Hair));

    service.SetStyleAsChecked(*hair);
    EXPECT_EQ(statistics->GetInt("STYLE_CHECKED_STYLE_HAIR_02"), 1);
    EXPECT_TRUE(service.IsStyleChecked(*hair));
    EXPECT_FALSE(service.IsNewStyleAvailableAndUnchecked(*hair));
    // The type overload asks whether some style of that type is still new. Hair has one record and
    // it is now seen, while Beard keeps its own unseen one.
    EXPECT_FALSE(service.IsNewStyleAvailableAndUnchecked(eStyleType::Hair));
    EXPECT_TRUE(service.IsNewStyleAvailableAndUnchecked(eStyleType::Beard));
    service.SetStyleAsChecked(*hair, false);
    EXPECT_EQ(statistics->GetInt("STYLE_CHECKED_STYLE_HAIR_02"), 0);
    EXPECT_TRUE(service.IsNewStyleAvailableAndUnchecked(*hair));
}

}  // namespace
}  // namespace salon::game
