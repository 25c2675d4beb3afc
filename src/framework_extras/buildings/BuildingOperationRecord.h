#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework_extras/buildings/OperationRecord.h"

namespace framework_extras::buildings {

// What a building operation concerned and moved: `resources` and `amounts` pair up position by position
// (positive for costs paid, refunds and output collected, negative for output removed).
struct BuildingOperationRecord : OperationRecord {
    std::optional<std::string> buildingDataId;
    std::optional<std::string> buildingTemplateId;
    std::vector<std::string> resources;
    std::vector<int32_t> amounts;
    int32_t xp = 0;
};

}  // namespace framework_extras::buildings
