#pragma once

#include "platform/values/Vector.h"

namespace modules::timedjobs::Secondary {

// The floating progress marker of a job.
class ITimedJobView {
  public:
    virtual ~ITimedJobView() = default;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    virtual void SetPosition(platform::Vector3 position) = 0;
    virtual void ShowStart() = 0;
    virtual void ShowProgress(float progress) = 0;
    virtual void ShowFinish() = 0;
};

}  // namespace modules::timedjobs::Secondary
