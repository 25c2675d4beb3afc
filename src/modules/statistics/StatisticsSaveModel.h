#pragma once

#include <nlohmann/ordered_map.hpp>
#include <string>

namespace modules::statistics {

// One table of named counters, kept in the order the ids were first written.
template <class T>
using StatisticsTable = nlohmann::ordered_map<std::string, T>;

// The statistics as stored in the save document.
struct StatisticsSaveModel {
    StatisticsTable<int> intValues;
    StatisticsTable<double> doubleValues;
    StatisticsTable<float> floatValues;

    template <class V>
    void Describe(V& v) {
        v("intValues", intValues);
        v("doubleValues", doubleValues);
        v("floatValues", floatValues);
    }
};

}  // namespace modules::statistics
