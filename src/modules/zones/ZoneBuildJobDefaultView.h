/*
 * Answers the build job view's calls with nothing: ShowsProgress is false, so the build
 * sub-controller skips the progress and time calls on each tick, and Zone stays null even after
 * BindTo.
 */
#pragma once

#include <memory>

#include "modules/zones/Secondary/IZoneBuildJobView.h"

namespace modules::zones {

// A build indicator that shows nothing.
class ZoneBuildJobDefaultView : public Secondary::IZoneBuildJobView {
  public:
    [[nodiscard]] std::shared_ptr<ZoneController> Zone() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    void BindTo(ZoneController&) override {}
    void ShowSpeed(int) override {}
    void ShowProgress(float) override {}
    void ShowRemainingTime(float) override {}
    [[nodiscard]] bool ShowsProgress() const override { return false; }
    void Show() override {}
    void Hide() override {}
};

}  // namespace modules::zones
