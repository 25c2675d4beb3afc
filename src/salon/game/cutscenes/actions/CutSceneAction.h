#pragma once

#include <memory>
#include <string>

#include "platform/fsm/Action.h"
#include "platform/values/Random.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class ICutSceneSystem;
class VeskoZoneController;
}  // namespace salon::rules

namespace salon::game::cutscenes::actions {

// An action of a cut-scene's machine: it holds the cut-scene system and the camera, zones and people it may
// act on, each none when the scene lacks it.
class CutSceneAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneController> FindZone(const std::string& id) const;

    std::shared_ptr<rules::ICutSceneSystem> cutSceneSystem_;
    std::shared_ptr<modules::camera::Primary::ICameraService> cameraService_;
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    std::shared_ptr<platform::Random> random_ = std::make_shared<platform::Random>();
};

}  // namespace salon::game::cutscenes::actions
