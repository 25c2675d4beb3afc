/*
 * Brings a ring back to its fixed size, padding with default segments or cutting the tail, and
 * sends out-of-range indexes to 0.
 */
#include "modules/walk/UnitWalkModel.h"

namespace modules::walk {

namespace {

int IntoRing(int index) { return index < 0 || index >= UnitWalkModel::MAX_SEGMENTS ? 0 : index; }

}  // namespace

void UnitWalkModel::Normalize() {
    Segments.resize(MAX_SEGMENTS);
    CurrentReadSegment = IntoRing(CurrentReadSegment);
    CurrentWriterSegment = IntoRing(CurrentWriterSegment);
}

}  // namespace modules::walk
