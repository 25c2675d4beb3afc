/*
 * Hears by type name when schedule windows start and end.
 */
#pragma once

#include <string>

namespace modules::schedule::Secondary {

class IScheduleEventsListener {
  public:
    virtual ~IScheduleEventsListener() = default;
    // Can repeat for a type without an end in between, after a day change.
    virtual void OnScheduleStarts(const std::string& type) = 0;
    virtual void OnScheduleEnds(const std::string& type) = 0;
};

}  // namespace modules::schedule::Secondary
