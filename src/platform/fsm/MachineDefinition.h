#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/fsm/Variables.h"

namespace platform::fsm {

// A checked machine file: every action class, state and variable it names exists. Shared by every
// machine made from it; each machine makes its own actions and variables from it.
struct MachineDefinition {
    struct ActionEntry {
        std::string type;
        std::shared_ptr<const nlohmann::ordered_json> params;  // an object; empty object when none
    };
    struct StateEntry {
        std::string name;
        std::vector<ActionEntry> actions;
        std::vector<std::pair<std::string, int>> transitions;  // event -> state index
    };

    std::string name;
    std::string source;  // file path (or the name given to an in-memory document), for log lines
    int startState = 0;
    std::vector<StateEntry> states;
    std::vector<std::pair<std::string, int>> globalTransitions;  // from any state
    Variables variables;                                         // with their initial values
};

}  // namespace platform::fsm
