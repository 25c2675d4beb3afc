#pragma once

#include <functional>
#include <memory>

#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"
#include "salon/rules/select/Secondary/IVeskoSelectServiceEventsListener.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace modules::zones::Secondary {
class IZonesEventsListenerProxy;
}
namespace salon::rules {
class VeskoZoneController;
}
namespace salon::rules::Secondary {
class ISelectView;
class IVeskoZonesEventsListenerProxy;
}  // namespace salon::rules::Secondary

namespace salon::game::select {

// Turns taps on the zone-selection layer into zone actions: a tap on a flash-offer bubble or on a selectable
// upgradeable zone goes to the zones proxy (taps closer than TIME_BETWEEN_TOUCHS to the last accepted one are
// dropped); a long press on a selectable salon zone fills the ring and, held long enough, goes to the proxy.
class SelectServiceEventsListener final : public modules::select::Secondary::ISelectServiceEventsListener,
                                          public rules::Secondary::IVeskoSelectServiceEventsListener {
  public:
    static constexpr float TIME_BETWEEN_TOUCHS = 0.1f;

    struct Ports {
        std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem;
        std::shared_ptr<modules::zones::Secondary::IZonesEventsListenerProxy> zonesProxy;
        std::shared_ptr<rules::Secondary::IVeskoZonesEventsListenerProxy> veskoZonesProxy;
        // The scene's ring, referred to while it lives.
        platform::Ref<rules::Secondary::ISelectView> selectView;
        // The engine's time in seconds.
        std::function<float()> now;
    };

    explicit SelectServiceEventsListener(Ports ports);

    void OnSceneObjectSelected(const platform::Ref<platform::GameObject>& sceneObject) override;
    void OnSceneObjectLongTapStart(const platform::Ref<platform::GameObject>& sceneObject,
                                   platform::Vector2 screenPosition) override;
    void OnSceneObjectLongTapSuccess(const platform::Ref<platform::GameObject>& sceneObject) override;
    void OnSceneObjectLongTapLifted(const platform::Ref<platform::GameObject>& sceneObject) override;
    void OnSceneLongTapProcess(float process) override;

    [[nodiscard]] const std::shared_ptr<rules::VeskoZoneController>& SelectedZone() const {
        return selectedZone_;
    }

  private:
    // The zone controller of the zone view on the object or one of its parents, or none.
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneController> ZoneOf(
        const platform::GameObject& object) const;

    Ports ports_;
    float lastTouch_ = 0;
    bool touched_ = false;
    std::shared_ptr<rules::VeskoZoneController> selectedZone_;
};

}  // namespace salon::game::select
