#pragma once

#include <vector>

#include "modules/walk/UnitWalkSegment.h"

namespace modules::walk {

// A walker's own ring of segments: read from CurrentReadSegment, written at CurrentWriterSegment, both
// advancing modulo MAX_SEGMENTS.
struct UnitWalkModel {
    static constexpr int MAX_SEGMENTS = 2500;

    bool useCurves = false;
    int CurrentReadSegment = 0;
    int CurrentWriterSegment = 0;
    std::vector<UnitWalkSegment> Segments = std::vector<UnitWalkSegment>(MAX_SEGMENTS);

    UnitWalkModel() = default;
    explicit UnitWalkModel(bool curves) : useCurves(curves) {}

    // Back to MAX_SEGMENTS entries and indexes inside the ring, after reading a stored copy.
    void Normalize();

    template <class V>
    void Describe(V& v) {
        v("useCurves", useCurves);
        v("CurrentReadSegment", CurrentReadSegment);
        v("CurrentWriterSegment", CurrentWriterSegment);
        v("Segments", Segments);
    }
};

}  // namespace modules::walk
