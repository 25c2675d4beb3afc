#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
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
        // By event index: the target of this state's own transition, else of a global one, else -1.
        std::vector<int> targets;
    };

    std::string name;
    std::string source;  // file path (or the name given to an in-memory document), for log lines
    int startState = 0;
    std::vector<StateEntry> states;
    std::vector<std::pair<std::string, int>> globalTransitions;  // from any state
    Variables variables;                                         // with their initial values

    // Every event that a transition names, once each: a running machine resolves events by their index.
    std::vector<std::string> events;
    std::vector<int> globalTargets;  // by event index, -1 where none
    int finishedEvent = -1;          // the index of "FINISHED"

    // The index of the event of that name; -1 when no transition names it.
    [[nodiscard]] int EventIndex(std::string_view eventName) const {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i] == eventName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace platform::fsm
