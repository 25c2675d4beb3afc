#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework_extras/buildings/rooms/Worker.h"

namespace framework_extras::buildings {
class BuildingsController;
}

namespace framework_extras::buildings::rooms {

// A worker list as callers hand it; an absent entry is skipped.
using WorkerList = std::vector<std::optional<Worker>>;

// Room production: one production pass of the engine for an instance, plus a bonus of
// floor(sum of the workers' factors x the units produced), capped by the room's storage. The bonus is not
// recorded and moves no time. Each operation returns the growth of the instance's store over the call: 0
// when an argument is absent or the room is not idle, -1 when the instance or its template is missing.
class RoomOperations {
  public:
    static int32_t ProduceResources(BuildingsController* buildingsController,
                                    const std::optional<std::string>& building,
                                    const std::optional<WorkerList>& workers);
    static int32_t ProduceResourcesCombined(BuildingsController* buildingsController,
                                            const std::optional<std::string>& building,
                                            const std::optional<WorkerList>& workers);
    // The same, for callers that hold the workers in a fixed array.
    static int32_t ProduceResourcesClient(BuildingsController* buildingsController,
                                          const std::optional<std::string>& building,
                                          std::optional<std::span<const std::optional<Worker>>> workers);
    static int32_t ProduceResourcesCombinedClient(
        BuildingsController* buildingsController, const std::optional<std::string>& building,
        std::optional<std::span<const std::optional<Worker>>> workers);

    static int32_t ProduceResourcesInternal(BuildingsController* buildingsController,
                                            const std::optional<std::string>& building,
                                            const std::optional<WorkerList>& workers);
    static int32_t ProduceResourcesCombinedInternal(BuildingsController* buildingsController,
                                                    const std::optional<std::string>& building,
                                                    const std::optional<WorkerList>& workers);
};

}  // namespace framework_extras::buildings::rooms
