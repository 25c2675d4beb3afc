#pragma once

#include "modules/timedjobs/Secondary/ITimedJobView.h"
#include "platform/objects/Component.h"

namespace modules::timedjobs {

// A job marker that only has a place: its object's world position.
class TimedJobDefaultView : public platform::Component, public Secondary::ITimedJobView {
  public:
    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    void ShowStart() override {}
    void ShowProgress(float) override {}
    void ShowFinish() override {}
};

}  // namespace modules::timedjobs
