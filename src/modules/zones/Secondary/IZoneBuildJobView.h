#pragma once

#include <memory>

namespace modules::zones {
class ZoneController;
}

namespace modules::zones::Secondary {

// The floating build indicator of a zone.
class IZoneBuildJobView {
  public:
    virtual ~IZoneBuildJobView() = default;
    [[nodiscard]] virtual std::shared_ptr<ZoneController> Zone() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void BindTo(ZoneController& zone) = 0;
    virtual void ShowSpeed(int speed) = 0;
    virtual void ShowProgress(float progress) = 0;
    virtual void ShowRemainingTime(float remainingTime) = 0;  // seconds
    // False for an indicator that shows nothing: it is not told the progress of every frame. Asked when
    // the indicator is taken for a build.
    [[nodiscard]] virtual bool ShowsProgress() const { return true; }
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace modules::zones::Secondary
