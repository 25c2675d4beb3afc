#pragma once

// What the authored person machines must hold beyond loading: every sub-state a machine enters has its
// sub-machine template where the person view that runs the machine looks for it, and every state of a
// person machine can still reach an end (a state with no transitions of its own: despawn, return to the
// parent, gone).

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/BlueprintLookup.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/MachineDefinition.h"
#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/game/people/fsm/FlowPropPeopleControllerAction.h"

namespace salon::game::checks {

using Json = nlohmann::ordered_json;
using Problems = std::vector<std::string>;

// The person machine wrapper type entered by each sub-state action.
inline const std::map<std::string, std::string>& SubStateActions() {
    static const std::map<std::string, std::string> actions = {{"GoToClientSubState", "ClientFSM"},
                                                               {"GoToEmployeeSubState", "EmployeeFSM"},
                                                               {"GoToPropSubState", "PropPeopleFSM"}};
    return actions;
}

inline bool IsPersonWrapper(const std::string& type) {
    return type == "ClientFSM" || type == "EmployeeFSM" || type == "PropPeopleFSM";
}

inline Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// A person machine wrapper in a template, with the machine file its object runs.
struct Runner {
    std::string templateFile;
    std::string wrapper;
    std::string folderPath;
    std::string prefix;
    std::string state;  // its `_state`
};

// Every person wrapper of every object template under `templates`, by the machine file its object runs.
inline std::map<std::string, std::vector<Runner>> PersonRunners(const std::filesystem::path& root) {
    std::map<std::string, std::vector<Runner>> runners;
    const auto visit = [&](const auto& self, const Json& object, const std::string& file) -> void {
        if (!object.is_object()) return;
        std::string machineFile;
        std::vector<Runner> found;
        for (const auto& component : object.value("components", Json::array())) {
            const auto type = component.value("type", std::string());
            const auto fields = component.value("fields", Json::object());
            if (type == "MachineComponent") machineFile = fields.value("file", std::string());
            if (IsPersonWrapper(type))
                found.push_back({file, type, fields.value("folderPath", std::string()),
                                 fields.value("prefix", std::string()),
                                 fields.value("_state", std::string("Selector"))});
        }
        for (auto& runner : found) runners[machineFile].push_back(std::move(runner));
        for (const auto& child : object.value("children", Json::array())) self(self, child, file);
    };
    const auto folder = root / "templates";
    if (!std::filesystem::is_directory(folder)) return runners;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        visit(visit, ReadJson(entry.path()), std::filesystem::relative(entry.path(), root).generic_string());
    }
    return runners;
}

// The sub-states a machine enters, with the wrapper type each needs.
inline std::vector<std::pair<std::string, std::string>> EnteredSubStates(
    const platform::fsm::MachineDefinition& m) {
    std::vector<std::pair<std::string, std::string>> entered;
    for (const auto& state : m.states) {
        for (const auto& action : state.actions) {
            const auto it = SubStateActions().find(action.type);
            if (it != SubStateActions().end() && action.params->contains("subState"))
                entered.emplace_back((*action.params)["subState"].get<std::string>(), it->second);
        }
    }
    return entered;
}

// Each sub-state `machineFile` enters must have its template where every person view running the
// machine looks (its folder and prefix), with a wrapper of the right type standing for that sub-state.
inline Problems SubMachineProblems(const std::filesystem::path& root, const std::string& machineFile,
                                   const platform::fsm::MachineDefinition& machine,
                                   const std::map<std::string, std::vector<Runner>>& runners) {
    Problems problems;
    const auto entered = EnteredSubStates(machine);
    if (entered.empty()) return problems;
    const auto it = runners.find(machineFile);
    if (it == runners.end()) {
        problems.push_back(machineFile + " enters sub-states, but no person machine wrapper runs it");
        return problems;
    }
    for (const auto& runner : it->second) {
        for (const auto& [subState, wrapper] : entered) {
            if (runner.wrapper != wrapper) {
                problems.push_back(machineFile + " enters " + subState + " for a " + wrapper + ", but " +
                                   runner.templateFile + " runs it under a " + runner.wrapper);
                continue;
            }
            const auto path =
                core::assets::BlueprintLookup::PathIn(runner.folderPath, runner.prefix + subState);
            const auto file = root / (path + ".json");
            const auto document = std::filesystem::exists(file) ? ReadJson(file) : Json();
            bool standsFor = false;
            for (const auto& component :
                 document.is_object() ? document.value("components", Json::array()) : Json::array()) {
                const auto fields = component.value("fields", Json::object());
                standsFor = standsFor || (component.value("type", std::string()) == wrapper &&
                                          fields.value("_state", std::string()) == subState);
            }
            if (!standsFor)
                problems.push_back(
                    machineFile + " (run by " + runner.templateFile + ") enters " + subState + ": " + path +
                    (document.is_object() ? " has no " + wrapper + " standing for it" : " does not exist"));
        }
    }
    return problems;
}

// Whether any action of the machine acts on a person.
inline bool HasPersonActions(const platform::fsm::MachineDefinition& machine,
                             const platform::fsm::ActionRegistry& actions) {
    for (const auto& state : machine.states) {
        for (const auto& entry : state.actions) {
            const auto action = actions.Make(entry.type);
            if (dynamic_cast<people::fsm::FlowPeopleControllerAction*>(action.get()) ||
                dynamic_cast<people::fsm::FlowClientControllerAction*>(action.get()) ||
                dynamic_cast<people::fsm::FlowEmployeeControllerAction*>(action.get()) ||
                dynamic_cast<people::fsm::FlowPropPeopleControllerAction*>(action.get()))
                return true;
        }
    }
    return false;
}

// The states from which no state without transitions of its own can be reached.
inline Problems EndStateProblems(const platform::fsm::MachineDefinition& machine) {
    const auto count = machine.states.size();
    std::vector<bool> ends(count, false);
    for (std::size_t i = 0; i < count; ++i) ends[i] = machine.states[i].transitions.empty();
    // Backwards from the ends: a state reaches an end when one of its targets (or a global one) does.
    std::vector<bool> reaches = ends;
    bool globalReaches = false;
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [event, target] : machine.globalTransitions) {
            if (!globalReaches && reaches[static_cast<std::size_t>(target)]) globalReaches = changed = true;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (reaches[i]) continue;
            bool next = globalReaches;
            for (const auto& [event, target] : machine.states[i].transitions)
                next = next || reaches[static_cast<std::size_t>(target)];
            if (next) reaches[i] = changed = true;
        }
    }
    Problems problems;
    for (std::size_t i = 0; i < count; ++i) {
        if (!reaches[i])
            problems.push_back(machine.source + ": no end state can be reached from '" +
                               machine.states[i].name + "'");
    }
    return problems;
}

}  // namespace salon::game::checks
