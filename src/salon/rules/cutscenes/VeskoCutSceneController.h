#pragma once

#include <memory>
#include <string>

#include "salon/rules/cutscenes/CutSceneController.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace modules::people::Primary {
class IPeopleSystem;
}

namespace salon::rules {

class VeskoPeopleController;
class VeskoZoneController;

// The salon's cut-scene controller: the cut-scene actions hand the machine its inputs through it
// (global variables, and the scene objects of zones and people).
class VeskoCutSceneController : public CutSceneController {
  public:
    VeskoCutSceneController(platform::Ref<CutSceneView> view,
                            std::shared_ptr<Secondary::ICutSceneEventsListener> listener,
                            std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                            std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem);

    // False, changing nothing, without a machine, a name or (for text) a value.
    bool SetStringReference(core::fsm::IFsm* machine, const std::string& name, const std::string& value);
    bool SetBoolReference(core::fsm::IFsm* machine, const std::string& name, bool value);
    bool SetIntReference(core::fsm::IFsm* machine, const std::string& name, int value);
    bool SetFloatReference(core::fsm::IFsm* machine, const std::string& name, float value);
    // The zone's zoom point when its view has one, else its view; under `variableName`, or the zone id
    // when that is empty.
    void SetZoneViewObjectReference(core::fsm::IFsm* machine, const std::string& variableName,
                                    const std::string& id);
    // The person's view object, under `variableName` (nothing when it is empty).
    void SetPeopleViewObjectReference(core::fsm::IFsm* machine, const std::string& variableName, int id);
    [[nodiscard]] std::shared_ptr<VeskoZoneController> GetZoneController(const std::string& id) const;
    [[nodiscard]] std::shared_ptr<VeskoPeopleController> GetVeskoPeopleController(int id) const;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
};

}  // namespace salon::rules
