#pragma once

#include <functional>
#include <memory>

#include "modules/zones/Primary/IZonesCreationService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/IZonesInSceneService.h"

namespace modules::zones {

// One zone per zone view of the scene, in the order the scene service lists them: the view is injected
// and initialised, its zone created, given the view's initial level and bound to the view.
class ZonesCreationDefaultService : public Primary::IZonesCreationService {
  public:
    // Hands a view its dependencies before it is initialised (the container's injection).
    using ViewInjector = std::function<void(const platform::Ref<Secondary::IZoneView>&)>;

    ZonesCreationDefaultService(std::shared_ptr<Primary::IZonesSystem> zonesSystem,
                                std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService,
                                ViewInjector injectView = nullptr);

    void Create() override;

  private:
    std::shared_ptr<Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<Secondary::IZonesInSceneService> zonesInSceneService_;
    ViewInjector injectView_;
};

}  // namespace modules::zones
