#pragma once

#include <string>
#include <vector>

namespace core {

// Editor-set values of the statistics service; kept for the settings asset, nothing reads them.
struct StatisticsSettings {
    std::vector<std::string> keys;
};

}  // namespace core
