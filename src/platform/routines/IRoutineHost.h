#pragma once

namespace platform {

// What a routine runs on (a component). The scheduler asks it before resuming a routine whose wait is due;
// a host that cannot run any more stops the routine.
class IRoutineHost {
  public:
    virtual ~IRoutineHost() = default;
    virtual bool CanRunRoutines() const = 0;
};

}  // namespace platform
