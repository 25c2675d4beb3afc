#pragma once

#include <vector>

namespace modules::zones {

struct BuildJobModel {
    BuildJobModel(std::vector<float> speedFactors_, float duration_)
        : speedFactors(std::move(speedFactors_)), duration(duration_) {}

    std::vector<float> speedFactors;  // the factor of each speed level
    float duration = 0;               // seconds of work at factor 1
    double timeElapsed = 0;           // work done, in those seconds; a float stalls on long builds
    int speedLevel = 0;
};

}  // namespace modules::zones
