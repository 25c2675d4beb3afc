/*
 * Extends the cut-scene controller with setters that feed a state machine its variables. Plain
 * values go into the machine's globals and are logged; zones and people are first looked up by id
 * in their systems, and the scene object of their view is then handed to SetSceneObjectReference.
 * Anything that cannot be resolved on the way leaves the machine untouched.
 */
#include "salon/rules/cutscenes/VeskoCutSceneController.h"

#include "core/debug/Debug.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::rules {

VeskoCutSceneController::VeskoCutSceneController(
    platform::Ref<CutSceneView> view, std::shared_ptr<Secondary::ICutSceneEventsListener> listener,
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem)
    : CutSceneController(std::move(view), std::move(listener)),
      zonesSystem_(std::move(zonesSystem)),
      peopleSystem_(std::move(peopleSystem)) {}

bool VeskoCutSceneController::SetStringReference(core::fsm::IFsm* machine, const std::string& name,
                                                 const std::string& value) {
    // An empty value counts as nothing to set, so a global string cannot be cleared through this
    // method.
    if (!machine || name.empty() || value.empty()) return false;
    machine->SetGlobalString(name, value);
    core::Debug::Log("#CutScene# " + name + " = " + value);
    return true;
}

// The result tells whether the call reached the machine, not the value: setting false still
// returns true.
bool VeskoCutSceneController::SetBoolReference(core::fsm::IFsm* machine, const std::string& name,
                                               bool value) {
    if (!machine || name.empty()) return false;
    machine->SetGlobalBool(name, value);
    core::Debug::Log("#CutScene# " + name + " = " + (value ? "true" : "false"));
    return true;
}

bool VeskoCutSceneController::SetIntReference(core::fsm::IFsm* machine, const std::string& name, int value) {
    if (!machine || name.empty()) return false;
    machine->SetGlobalInt(name, value);
    core::Debug::Log("#CutScene# " + name + " = " + std::to_string(value));
    return true;
}

bool VeskoCutSceneController::SetFloatReference(core::fsm::IFsm* machine, const std::string& name,
                                                float value) {
    if (!machine || name.empty()) return false;
    machine->SetGlobalFloat(name, value);
    // std::to_string writes six decimals, so 0.5 is logged as 0.500000; the machine receives the
    // float itself.
    core::Debug::Log("#CutScene# " + name + " = " + std::to_string(value));
    return true;
}

// Returns quietly when the zone is unknown or its view is of another kind.
void VeskoCutSceneController::SetZoneViewObjectReference(core::fsm::IFsm* machine,
                                                         const std::string& variableName,
                                                         const std::string& id) {
    const auto zone = GetZoneController(id);
    if (!zone) return;
    const auto* view = dynamic_cast<VeskoZoneView*>(zone->View().Get());
    if (!view) return;
    platform::Ref<platform::GameObject> object = view->gameObject();
    // A zone with a zoom point offers that point's object in place of its own. When the flag is
    // set but the point is gone, the zone's own object stays chosen.
    if (view->hasZoomPoint) {
        if (const auto* point = view->zoomPoint.Get()) object = point->gameObject();
    }
    // Without a variable name the zone's id serves as one: id "desk" with an empty name fills the
    // variable "desk".
    SetSceneObjectReference(machine, variableName.empty() ? id : variableName, object);
}

void VeskoCutSceneController::SetPeopleViewObjectReference(core::fsm::IFsm* machine,
                                                           const std::string& variableName, int id) {
    const auto person = GetVeskoPeopleController(id);
    // People ids are numbers and give no fallback name, so unlike for zones an empty variable name
    // ends the call.
    if (!person || variableName.empty()) return;
    const auto view = person->View();
    // The view is tested before use because a person can be known to the system without a live
    // view.
    if (const auto* live = view.Get()) SetSceneObjectReference(machine, variableName, live->gameObject());
}

// The cast makes a zone of another controller type look the same to callers as an unknown id: both
// give null, as does a missing zones system.
std::shared_ptr<VeskoZoneController> VeskoCutSceneController::GetZoneController(const std::string& id) const {
    return zonesSystem_ ? std::dynamic_pointer_cast<VeskoZoneController>(zonesSystem_->Find(id)) : nullptr;
}

// Follows the same rule for people: null covers no people system, an unknown id and a person of
// another controller type, so callers need only one test.
std::shared_ptr<VeskoPeopleController> VeskoCutSceneController::GetVeskoPeopleController(int id) const {
    return peopleSystem_ ? std::dynamic_pointer_cast<VeskoPeopleController>(peopleSystem_->Find(id))
                         : nullptr;
}

}  // namespace salon::rules
