/*
 * Pins the records through which the buildings controller reports what an operation did: success
 * flag, time, code, ids, message and costs. The Generate methods only make a failure record and
 * hand it back, while operations such as Create also store theirs in lastOperation. Queries leave
 * that field alone, so a caller can still read the last outcome after looking things up. A later
 * operation puts a new record in place and leaves the earlier one as it was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"

namespace framework_extras::buildings {
namespace {

using Ids = std::optional<std::string>;

TEST(BuildingRecordsTest, EveryRefusalHasItsCodeIdsAndExactMessage) {
    struct Row {
        std::function<BuildingsController::RecordPtr(BuildingsController&)> make;
        int code;
        // An id left at std::nullopt means the record has none. Optional comparison keeps that
        // apart from an id that is present but holds no text, so a row must state which of the two
        // it expects.
        Ids dataId, templateId;
        std::string message;
    };
    using C = BuildingsController;
    // Codes and texts are compared exactly, so a changed word or punctuation mark fails here.
    // Hosts can tell refusals apart by code alone, as no two rows share one.
    const Row rows[] = {
        {[](C& c) { return c.GenerateMissingTemplateError("TAV", 7); }, 211, std::nullopt, "TAV",
         "Missing template with id TAV"},
        {[](C& c) { return c.GenerateMissingDataError("B1", 7); }, 213, "B1", std::nullopt,
         "Missing instance with id B1"},
        {[](C& c) { return c.GenerateMissingMainBuildingError("B1", "TAV", 7); }, 204, "B1", "TAV",
         "Missing main building to build B1 with template TAV"},
        {[](C& c) { return c.GenerateMaxQuantityReachedError("B1", "TAV", 7); }, 206, "B1", "TAV",
         "Max amount of buildings of type TAV when building B1"},
        {[](C& c) { return c.GenerateInvalidDefinitionError("B1", "TAV", 7); }, 203, "B1", "TAV",
         "Building construction definition with template TAV is invalid."},
        {[](C& c) { return c.GenerateMaxLevelReachedError("B1", "TAV", 7); }, 207, "B1", "TAV",
         "Building B1 with template TAV has reached max level."},
        {[](C& c) { return c.GenerateNoResourcesError("B1", "TAV", 7); }, 201, "B1", "TAV",
         "Not enough resource to build B1 with template TAV"},
        {[](C& c) { return c.GenerateNoProductionError("B1", "TAV", 7); }, 212, "B1", "TAV",
         "Building B1 with template TAV has no production defined."},
        {[](C& c) { return c.GenerateInvalidOperationError("B1", "TAV", 7); }, 202, "B1", "TAV",
         "Invalid operation over B1 with template TAV"},
        {[](C& c) { return c.GenerateInvalidMainBuildingLevelError("B1", "TAV", 7); }, 205, "B1", "TAV",
         "Main building level requirement not met by B1 with template TAV"},
        {[](C& c) { return c.GenerateInvalidIdError("01"); }, 214, "01", std::nullopt,
         "Id 01 is not valid for new buildings. It should contain at least a letter."},
        {[](C& c) { return c.GenerateIdUsedError("B1"); }, 215, "B1", std::nullopt,
         "Id B1 is already in use by another building. Use unique Ids."},
        {[](C& c) { return c.GenerateInvalidStateError("B1", "TAV"); }, 216, "B1", "TAV",
         "Building B1 with template TAV is in a state where the operation can't be performed."},
        {[](C& c) { return c.GenerateWorkerNotAvailableError("B1", "TAV", 7); }, 217, "B1", "TAV",
         "Building B1 with template TAV needs a worker but there is none available."},
        // The parenthesis stays open.
        {[](C& c) { return c.GenerateAllWorkersUsedError(2, 2, 0); }, 218, "", "",
         "There are 2/2 workers being used, so no more workers can be used. (Workers in resources = 0"},
    };
    BuildingsController controller;
    // Some of these methods take no time argument, for instance GenerateInvalidIdError, and their
    // records get the time from the controller's clock. Setting it to 7, the value passed to the
    // others, lets one check serve all rows.
    controller.UpdateTime(7);
    for (const Row& row : rows) {
        const auto record = row.make(controller);
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->success) << row.message;
        EXPECT_EQ(record->time, 7) << row.message;
        EXPECT_EQ(record->errorCode, row.code) << row.message;
        EXPECT_EQ(record->buildingDataId, row.dataId) << row.message;
        EXPECT_EQ(record->buildingTemplateId, row.templateId) << row.message;
        EXPECT_EQ(record->message, row.message);
    }
    EXPECT_EQ(controller.lastOperation, nullptr);  // making a record does not store it
}

TEST(BuildingRecordsTest, QueriesLeaveTheLastRecordAndRecordsAreNeverChanged) {
    testing::Engine engine;
    BuildingsController& controller = engine.controller;
    // The fixture's own setup has already left a record, so the queries are measured against that
    // one and not against null.
    const auto afterSetup = controller.lastOperation;
    ASSERT_NE(afterSetup, nullptr);
    (void)controller.GetData("MAIN_BUILDING");
    (void)controller.QuantityOf("T");
    (void)controller.CalculateMaxCapacity("gold");
    (void)controller.HasEnoughResources("wood", 5);
    // Compares pointers: the same record must still be in place, not just one with equal contents.
    EXPECT_EQ(controller.lastOperation, afterSetup);

    engine.warehouse.Set("wood", 100);
    ASSERT_TRUE(controller.Create("B1", "T"));
    // Keeps hold of the creation's record to read it again after the next operation. If the
    // controller reused one record, the checks below would see the refusal of "01", which has no
    // letter.
    const auto created = controller.lastOperation;
    ASSERT_FALSE(controller.Create("01", "T"));
    EXPECT_NE(controller.lastOperation, created);
    EXPECT_TRUE(created->success);
    EXPECT_EQ(created->errorCode, 200);
    EXPECT_EQ(created->message, std::nullopt);
    // Both cost slots are listed even when the second is unused, as "none" with amount 0, so
    // resources and amounts can be read by the same index.
    EXPECT_EQ(created->resources, (std::vector<std::string>{"wood", "none"}));
    EXPECT_EQ(created->amounts, (std::vector<int32_t>{10, 0}));
}

// Even a lookup that finds nothing stores no record, so lastOperation must be tested for null
// until the first operation has run.
TEST(BuildingRecordsTest, AFreshEngineHasNoRecord) {
    BuildingsController controller;
    (void)controller.GetData("x");
    EXPECT_EQ(controller.lastOperation, nullptr);
}

}  // namespace
}  // namespace framework_extras::buildings
