/*
 * Covers production with assigned workers, whose factors add a bonus to what the ordinary pass
 * yields. RoomOperations runs the controller's pass first, then adds the floor of the summed
 * factors times that output to the same store, up to the storage limit. The tests compare the
 * returned total with the store, the production clock and the record left behind.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"
#include "framework_extras/buildings/rooms/RoomOperations.h"

namespace framework_extras::buildings::rooms {
namespace {

// The main building of the fixture engine as a room: 60 per hour into a large store, idle since 0.
struct Room : testing::Engine {
    // The main building was completed at time 0, so one hour is pending and a pass yields 60. The
    // large storage keeps the limit out of the way for tests that do not lower it.
    Room() {
        main->resource_storage[0] = 999999;
        controller.UpdateTime(3600);
    }
    BuildingDynamicModel& Main() { return Data("MAIN_BUILDING"); }
};

const std::optional<std::string> MainId = "MAIN_BUILDING";

TEST(RoomOperationsTest, WorkersAddTheFloorOfTheirFactorsTimesTheProduction) {
    struct Row {
        WorkerList workers;
        int32_t expected;
    };
    // The third row sums to slightly more than 0.6, and the floor of 36.00000000000001 is 36, so
    // 60 + 36 = 96. An empty worker slot adds nothing.
    const Row rows[] = {
        {{}, 60},
        {{Worker("01", 0.1)}, 66},
        {{Worker("01", 0.1), Worker("02", 0.2), Worker("03", 0.3)}, 96},  // 0.6000000000000001 x 60
        {{Worker("01", 0.1), std::nullopt}, 66},
    };
    for (const Row& row : rows) {
        // A new room per row, because a pass moves the production clock and would leave nothing
        // for the next row.
        Room room;
        EXPECT_EQ(RoomOperations::ProduceResources(&room.controller, MainId, row.workers), row.expected);
        EXPECT_EQ(room.Main().storedResources, row.expected);
        EXPECT_EQ(room.controller.lastOperation->amounts, (std::vector<int32_t>{60}));  // the pass's record
        EXPECT_EQ(room.Main().lastProductionTime, 3600);
    }
}

TEST(RoomOperationsTest, NothingElapsedOrNothingIdleGivesNoBonus) {
    Room room;
    // A factor of 5 would add 300 to a full pass, so a bonus given by mistake could not go
    // unnoticed.
    const WorkerList workers{Worker("01", 5.0)};
    room.controller.UpdateTime(0);
    EXPECT_EQ(RoomOperations::ProduceResources(&room.controller, MainId, workers), 0);
    room.controller.UpdateTime(3600);
    room.Main().bIsBuilding = 1;
    room.Main().storedResources = 3;
    EXPECT_EQ(RoomOperations::ProduceResources(&room.controller, MainId, workers), 0);
    EXPECT_EQ(room.Main().storedResources, 3);
    room.Main().bIsBuilding = 0;
    // No construction is running, but at level -1 no level has been completed, so there is nothing
    // to produce.
    room.Main().level = -1;
    EXPECT_EQ(RoomOperations::ProduceResources(&room.controller, MainId, workers), 0);
    EXPECT_EQ(room.Main().storedResources, 3);
}

TEST(RoomOperationsTest, AbsentArgumentsGiveZeroAndAMissingInstanceMinusOne) {
    Room room;
    const WorkerList workers{Worker("01", 0.1)};
    EXPECT_EQ(RoomOperations::ProduceResourcesInternal(nullptr, MainId, workers), 0);
    EXPECT_EQ(RoomOperations::ProduceResourcesInternal(&room.controller, std::nullopt, workers), 0);
    EXPECT_EQ(RoomOperations::ProduceResourcesInternal(&room.controller, MainId, std::nullopt), 0);
    // An absent argument ends the call before the pass: the pending hour has not been moved into
    // the store.
    EXPECT_EQ(room.Main().storedResources, 0);
    EXPECT_EQ(RoomOperations::ProduceResourcesInternal(&room.controller, std::string("nope"), workers), -1);
    // The instance still exists, but its template cannot be found, which gives the same -1 as an
    // unknown id.
    room.Main().templateId = "gone";
    EXPECT_EQ(RoomOperations::ProduceResourcesInternal(&room.controller, MainId, workers), -1);
}

TEST(RoomOperationsTest, TheBonusStopsAtTheStorageUnderBothRules) {
    Room room;
    room.main->resource_storage[0] = 62;
    const WorkerList workers{Worker("01", 0.5)};
    // The pass brings 60 and the bonus would add 30, but only 2 still fit.
    EXPECT_EQ(RoomOperations::ProduceResources(&room.controller, MainId, workers), 62);

    Room combined;
    combined.main->produce_when_full = false;
    combined.main->resource_storage[0] = 100;
    combined.warehouse.Set("gold", 30);  // leaves room for 70 in the pass, the bonus ignores it
    const std::array<std::optional<Worker>, 1> fixed{Worker("01", 1.0)};
    // The pass adds its full 60, which fits into the room of 70. The bonus would add another 60
    // and is cut to 40 by the storage alone.
    EXPECT_EQ(RoomOperations::ProduceResourcesCombinedClient(&combined.controller, MainId, fixed), 100);
}

}  // namespace
}  // namespace framework_extras::buildings::rooms
