#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/MachineDefinition.h"
#include "platform/fsm/Variables.h"

namespace platform::fsm {

// What every machine of an application shares: the registered action classes, the global variables and
// the machine files read so far.
//
// Machine file (UTF-8 JSON under the assets root, conventionally "fsm/<Name>.json"):
//
//   { "name": "Client",                                   // default: the file name
//     "startState": "Idle",                               // default: the first state
//     "variables": [ {"name": "PeopleId", "type": "int", "value": 0} ],
//     "globals":   [ {"name": "Day", "type": "int", "value": 1} ],   // created once, shared by all machines
//     "globalTransitions": { "RESET": "Idle" },          // from any state
//     "states": [
//       { "name": "Idle",
//         "actions": [ {"type": "Wait", "params": {"time": 2.5, "realTime": {"var": "UseRealTime"}}} ],
//         "transitions": { "FINISHED": "Walk" } } ] }
//
// Variable types: "int", "float", "bool", "string", "vector2", "vector3", "quaternion", "gameObject"; a
// missing "value" is the type's default. A state's own transition for an event wins over a global one.
// Parameters: see ParamBinder. A file that is not JSON, or that names an unknown action class, state or
// variable (or a parameter its action lacks) is refused as a whole with one error line naming the file and
// the item; nothing of it is kept, and asking for it again answers none without a second line.
class MachineLibrary {
  public:
    using Json = nlohmann::ordered_json;

    [[nodiscard]] ActionRegistry& Actions() { return actions_; }
    [[nodiscard]] const ActionRegistry& Actions() const { return actions_; }
    [[nodiscard]] Variables& Globals() { return globals_; }

    // The machine file at `path` under the assets root, read once.
    [[nodiscard]] std::shared_ptr<const MachineDefinition> Load(std::string_view path);
    // A machine document held in memory (a scene's inline machine); `source` names it in log lines.
    [[nodiscard]] std::shared_ptr<const MachineDefinition> Read(const Json& document, std::string source);

  private:
    ActionRegistry actions_;
    Variables globals_;
    std::map<std::string, std::shared_ptr<const MachineDefinition>, std::less<>> files_;
};

}  // namespace platform::fsm
