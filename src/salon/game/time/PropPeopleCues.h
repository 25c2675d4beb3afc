#pragma once

#include <functional>
#include <memory>
#include <string>

namespace salon::rules {
class IPropPeopleSystem;
}

namespace salon::game::time {

// The schedule listener's cue of decorative people: every prop person whose schedule trigger equals the
// schedule's type gets the event in its machine; one without a machine or record is skipped.
[[nodiscard]] std::function<void(const std::string& scheduleType, const char* fsmEvent)> PropPeopleCues(
    std::weak_ptr<rules::IPropPeopleSystem> propPeople);

}  // namespace salon::game::time
