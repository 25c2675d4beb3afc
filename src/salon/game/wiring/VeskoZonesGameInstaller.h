/*
 * Carries the scene references that zone views are pooled from, as two pairs of template and
 * parent object: one pair for build jobs, one for flash offers. Describe hands the same four
 * fields to a visitor under fixed names, so outside code can reach them without knowing the class.
 */
#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobView.h"

namespace salon::game::wiring {

// Binds the zone ports of the game scene, with the pools of build-job views and flash-offer bubbles over
// the scene's templates and containers.
class VeskoZonesGameInstaller : public platform::Cloneable<VeskoZonesGameInstaller>,
                                public platform::Installer {
  public:
    platform::Ref<rules::VeskoZoneBuildJobView> buildJobViewBlueprint;
    platform::Ref<platform::GameObject> buildJobViewsContainer;
    platform::Ref<zones::VeskoZoneFlashOfferView> zoneFlashOfferViewBlueprint;
    platform::Ref<platform::GameObject> zoneFlashOfferViewsContainer;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "VeskoZonesGameInstaller";
    // The fields go to the visitor as non-const lvalues, so it can fill them as well as read them.
    // A field added above stays unknown to visitors until it gets a line here.
    template <class V>
    void Describe(V& v) {
        v("buildJobViewBlueprint", buildJobViewBlueprint);
        v("buildJobViewsContainer", buildJobViewsContainer);
        v("zoneFlashOfferViewBlueprint", zoneFlashOfferViewBlueprint);
        v("zoneFlashOfferViewsContainer", zoneFlashOfferViewsContainer);
    }
};

}  // namespace salon::game::wiring
