/*
 * Pins how the controller registers templates and building instances and how it keeps a count of
 * buildings per template. The count is a tally of its own, not the number of registered instances,
 * and the ways to load or remove things treat it differently. Init resets it, SetTemplates and
 * RemoveData keep it, Destroy lowers it by one and ClearData zeroes it. Templates read by Init
 * should therefore be in place before the instances are handed over.
 */
#include <gtest/gtest.h>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::buildings {
namespace {

// Only the two ids are set, as registering and counting need no more. The template need not be
// registered.
std::shared_ptr<BuildingDynamicModel> Instance(const std::string& id, const std::string& templateId) {
    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = id;
    data->templateId = templateId;
    return data;
}

TEST(BuildingsControllerRegistryTest, InitReadsTemplatesAndResetsTheirCounts) {
    BuildingsController controller;
    // Instances are counted before their template is known, so the count is 2 here. The Init that
    // follows sets it back to 0.
    controller.SetData({Instance("a", "TAVERN"), Instance("b", "TAVERN")});
    ASSERT_EQ(controller.QuantityOf("TAVERN"), 2);
    ASSERT_TRUE(controller.Init(
        R"([{"id":"TAVERN","worker_required":"none","build_cost_1":[10,20],"build_duration":[5,-1],"boost_factor":1.5,
             "produce_when_full":true,"unknown":3},{"id":"MINE"}])"));
    EXPECT_EQ(controller.QuantityOf("TAVERN"), 0);
    const BuildingStaticModel* tavern = controller.GetTemplate("TAVERN");
    ASSERT_NE(tavern, nullptr);
    EXPECT_EQ(tavern->build_cost_1, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(tavern->build_duration, (std::vector<int32_t>{5, -1}));
    EXPECT_DOUBLE_EQ(tavern->boost_factor, 1.5);
    EXPECT_TRUE(tavern->produce_when_full);
    // A list the text leaves out reads as empty. Unknown fields are skipped, and -1 is kept as a
    // duration without complaint.
    EXPECT_TRUE(controller.GetTemplate("MINE")->build_cost_1.empty());
    // MINE comes first although the text names TAVERN first, and a comma follows the last id as
    // well.
    EXPECT_EQ(controller.TemplatesList(), "[MINE,TAVERN,]");
}

TEST(BuildingsControllerRegistryTest, InitOfTextThatIsNotATemplateArrayIsLoggedAndRegistersNothing) {
    // Must exist before the calls to Init, so that it catches what they log.
    platform::LogCapture log;
    BuildingsController controller;
    EXPECT_FALSE(controller.Init("[{\"id\":\"A\"},"));
    // Well-formed JSON, but 1.5 does not fit a list of integers. The whole text is refused, so
    // template A is not registered either.
    EXPECT_FALSE(controller.Init(R"([{"id":"A","build_cost_1":[1.5]}])"));
    EXPECT_EQ(controller.TemplatesList(), "[]");
    EXPECT_TRUE(log.ContainsSubstring("BuildingsController: the building templates are not"));
}

TEST(BuildingsControllerRegistryTest, SetTemplatesKeepsCountsAndSetDataSkipsKnownIds) {
    BuildingsController controller;
    const auto first = Instance("a", "T");
    // Four entries yield a count of 2: the second "a" is skipped because its id is known, and the
    // null pointer is passed over.
    controller.SetData({first, Instance("a", "T"), nullptr, Instance("b", "T")});
    EXPECT_EQ(controller.QuantityOf("T"), 2);
    EXPECT_EQ(controller.GetData("a"), first.get());  // the caller's record itself
    controller.SetTemplates({testing::MakeTemplate("T")});
    EXPECT_EQ(controller.QuantityOf("T"), 2);
}

TEST(BuildingsControllerRegistryTest, RemoveDataKeepsTheCountWhileDestroyLowersIt) {
    testing::Engine engine;
    BuildingsController& controller = engine.controller;
    engine.warehouse.Set("wood", 100);
    ASSERT_TRUE(controller.Create("a", "T"));
    ASSERT_TRUE(controller.Create("b", "T"));
    // Takes the instance away but leaves the count at 2. Destroying "b" then gives 1, although
    // neither building is registered any more.
    controller.RemoveData("a");
    EXPECT_EQ(controller.QuantityOf("T"), 2);
    EXPECT_TRUE(controller.Destroy("b"));
    EXPECT_EQ(controller.QuantityOf("T"), 1);
    EXPECT_FALSE(controller.Destroy("b"));
    EXPECT_EQ(engine.Code(), 213);
}

TEST(BuildingsControllerRegistryTest, ClearDataZeroesRegisteredCountsAndClearRemovesTemplates) {
    testing::Engine engine;
    BuildingsController& controller = engine.controller;
    engine.warehouse.Set("wood", 100);
    ASSERT_TRUE(controller.Create("a", "T"));
    controller.ClearData();
    EXPECT_EQ(controller.QuantityOf("T"), 0);
    // The main building goes with the other instances, so it has to be registered again before
    // others can be created. Templates stay until Clear.
    EXPECT_EQ(controller.GetData("MAIN_BUILDING"), nullptr);
    EXPECT_NE(controller.GetTemplate("T"), nullptr);
    controller.Clear();
    EXPECT_EQ(controller.GetTemplate("T"), nullptr);
    EXPECT_EQ(controller.TemplatesList(), "[]");
}

// One letter anywhere is enough, as in "9z". Digits, underscores and hyphens do not count. Create
// refuses an id that fails this with code 214.
TEST(BuildingsControllerRegistryTest, AnIdIsValidWhenItHoldsAnAsciiLetter) {
    const BuildingsController controller;
    EXPECT_FALSE(controller.IsValidId("01"));
    EXPECT_FALSE(controller.IsValidId(""));
    EXPECT_FALSE(controller.IsValidId("_-9"));
    EXPECT_TRUE(controller.IsValidId("WOSEL"));
    EXPECT_TRUE(controller.IsValidId("Test_Building_01"));
    EXPECT_TRUE(controller.IsValidId("9z"));
}

}  // namespace
}  // namespace framework_extras::buildings
