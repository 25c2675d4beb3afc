#pragma once

namespace modules::time {

// One daily window of a time-scheduled element, in unified times; both ends are exclusive.
struct TimeSchedule {
    int startTime = 0;
    int finishTime = 0;

    // Checks an authored finish time against the start.
    [[nodiscard]] bool ValidateFinishTime(int finish) const { return startTime < finish; }

    template <class V>
    void Describe(V& v) {
        v("startTime", startTime);
        v("finishTime", finishTime);
    }
};

}  // namespace modules::time
