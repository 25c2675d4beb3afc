/*
 * Hears a build job's start, progress (0 to 1), speed changes and finish; BuildJobController holds
 * it weakly.
 */
#pragma once

namespace modules::zones::Secondary {

class IBuildJobListener {
  public:
    virtual ~IBuildJobListener() = default;
    virtual void OnBuildJobStarted() = 0;
    virtual void OnBuildJobUpdated(float progress) = 0;
    virtual void OnBuildJobSpeedChanged(int speedLevel) = 0;
    virtual void OnBuildJobFinished() = 0;
};

}  // namespace modules::zones::Secondary
