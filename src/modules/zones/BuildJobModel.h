#pragma once

#include <vector>

namespace modules::zones {

struct BuildJobModel {
    BuildJobModel(std::vector<float> speedFactors_, float duration_)
        : duration(duration_), speedFactors(std::move(speedFactors_)) {}

    // What each tick reads comes first.
    float duration = 0;      // seconds of work at factor 1
    double timeElapsed = 0;  // work done, in those seconds; a float stalls on long builds
    int speedLevel = 0;
    std::vector<float> speedFactors;  // the factor of each speed level
};

}  // namespace modules::zones
