#pragma once

#include <memory>
#include <string_view>

#include "modules/zones/Secondary/IZoneBuildJobView.h"
#include "platform/objects/Cloneable.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

// The salon shows no build indicator (a zone under construction shows its "Building" object): this view
// only remembers the salon zone it was bound to.
class VeskoZoneBuildJobView : public platform::Cloneable<VeskoZoneBuildJobView>,
                              public modules::zones::Secondary::IZoneBuildJobView {
  public:
    VeskoZoneBuildJobView() = default;
    VeskoZoneBuildJobView(const VeskoZoneBuildJobView& other) : Cloneable(other) {}

    [[nodiscard]] std::shared_ptr<modules::zones::ZoneController> Zone() const override {
        return veskoZone_.lock();
    }
    void Initialize() override {}
    void Dispose() override {}
    // Keeps the zone when it is a salon zone, else none.
    void BindTo(modules::zones::ZoneController& zone) override {
        veskoZone_ = std::dynamic_pointer_cast<VeskoZoneController>(zone.shared_from_this());
    }
    void ShowSpeed(int) override {}
    void ShowProgress(float) override {}
    void ShowRemainingTime(float) override {}
    void Show() override {}
    void Hide() override {}

    static constexpr std::string_view kTypeName = "VeskoZoneBuildJobView";
    template <class V>
    void Describe(V&) {}

  private:
    std::weak_ptr<VeskoZoneController> veskoZone_;
};

}  // namespace salon::rules
