/*
 * Gives cut-scene actions their shared services and a zone lookup. Inject has to run before
 * OnEnter, and derived actions check the services for null because each is resolved optionally.
 */
#include "salon/game/cutscenes/actions/CutSceneAction.h"

#include "modules/camera/Primary/ICameraService.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::cutscenes::actions {

void CutSceneAction::Inject(platform::DiContainer& container) {
    cutSceneSystem_ = container.TryResolve<rules::ICutSceneSystem>();
    cameraService_ = container.TryResolve<modules::camera::Primary::ICameraService>();
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    peopleSystem_ = container.TryResolve<modules::people::Primary::IPeopleSystem>();
    // Replaced only when the container has one, so random_ stays non-null and can be dereferenced
    // unchecked.
    if (auto shared = container.TryResolve<platform::Random>()) random_ = std::move(shared);
}

// Null for an unknown id, for a zone of another class and without a zones system.
std::shared_ptr<rules::VeskoZoneController> CutSceneAction::FindZone(const std::string& id) const {
    return std::dynamic_pointer_cast<rules::VeskoZoneController>(zonesSystem_ ? zonesSystem_->Find(id)
                                                                              : nullptr);
}

}  // namespace salon::game::cutscenes::actions
