#pragma once

#include <functional>
#include <utility>

namespace platform {

// What a routine can `co_await` (see Routine.h). Every wait object is a plain value: keep one and
// await it again as often as needed (a poll loop reuses one WaitForSeconds).

// Resume in the next frame's routine pass.
struct NextFrame {};

// Resume in the first frame whose scaled time has reached (time when the wait began) + seconds;
// never in the frame the wait began, even for 0 or negative seconds.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
};

// The same on unscaled real time since start.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
};

// Resume in the end-of-frame pass of the current frame (of the next one when awaited during that pass).
struct WaitForEndOfFrame {};

// Resume in the first routine pass, from the next frame on, in which the predicate answers true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// Resume in the first routine pass, from the next frame on, in which the predicate answers false.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

}  // namespace platform
