/*
 * Callbacks by which a job reports that it started, advanced or finished; each hands over the job,
 * so progress is read from it.
 */
#pragma once

namespace modules::timedjobs {
class TimedJobController;
}

namespace modules::timedjobs::Secondary {

class ITimedJobEventsListener {
  public:
    virtual ~ITimedJobEventsListener() = default;
    virtual void OnJobStarted(TimedJobController& job) = 0;
    virtual void OnJobProgress(TimedJobController& job) = 0;
    virtual void OnJobFinished(TimedJobController& job) = 0;
};

}  // namespace modules::timedjobs::Secondary
