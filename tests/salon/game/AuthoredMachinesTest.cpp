// Every machine file under assets/fsm/ loads through the game's own registration: its action classes,
// variables, members and parameters are known (the reader refuses anything else with a line), and every
// event its actions send by name is one some transition of the machine handles. Person machines also find
// every sub-machine they enter and can always reach an end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/kernel/SceneFixture.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/PersonMachineChecks.h"
#include "salon/game/wiring/GameComponents.h"

namespace salon::game {
namespace {

using checks::Json;
using platform::fsm::MachineDefinition;
using platform::fsm::ParamKey;

// The names of an action's event parameters.
class EventKeys final : public platform::fsm::ParamVisitor {
  public:
    // Filled in the order the action describes its parameters; the names are copied, so they stay
    // valid after the action is gone.
    std::vector<std::string> keys;

    // Parameters of these kinds add nothing. A plain string parameter is passed over even when its
    // text matches an event name, because the parameter's type decides, not its value.
    void operator()(ParamKey, platform::fsm::IntParam&) override {}
    void operator()(ParamKey, platform::fsm::FloatParam&) override {}
    void operator()(ParamKey, platform::fsm::BoolParam&) override {}
    void operator()(ParamKey, platform::fsm::StringParam&) override {}
    void operator()(ParamKey, platform::fsm::Vector2Param&) override {}
    void operator()(ParamKey, platform::fsm::Vector3Param&) override {}
    void operator()(ParamKey, platform::fsm::QuaternionParam&) override {}
    void operator()(ParamKey, platform::fsm::GameObjectParam&) override {}
    void operator()(ParamKey key, platform::fsm::EventParam&) override { keys.emplace_back(key.name); }
    // A list of strings has no type of its own that marks it as events, so the key name decides.
    // An action that takes event names in a list under another key needs that key added here to be
    // covered.
    void operator()(ParamKey key, std::vector<std::string>&) override {
        if (key.name == "events") keys.emplace_back(key.name);  // RandomEvent's list
    }

  protected:
    void Enum(ParamKey, const std::vector<std::string_view>&, std::size_t&) override {}
};

// Event names the machine's actions send as constants, with the state that sends each.
std::vector<std::pair<std::string, std::string>> SentEvents(const MachineDefinition& definition,
                                                            const platform::fsm::ActionRegistry& actions) {
    // Each pair is the state first, then the event. Duplicates stay, so every state that sends an
    // event can be named in a failure.
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& state : definition.states) {
        for (const auto& entry : state.actions) {
            // The instance is never run. It exists to describe its parameters, which lets new
            // action types be covered without a table of them here.
            const auto action = actions.Make(entry.type);
            if (!action) continue;
            // A fresh visitor for each action keeps one action's keys from being looked up in the
            // next one's parameters.
            EventKeys visitor;
            action->Describe(visitor);
            for (const auto& key : visitor.keys) {
                const auto it = entry.params->find(key);
                // A parameter the file leaves out has no authored name to check.
                if (it == entry.params->end()) continue;
                // Only literal text counts here; a value that is neither a string nor an array is
                // skipped, as it gives no constant name.
                if (it->is_string()) sent.emplace_back(state.name, it->get<std::string>());
                // A state S with "events": ["A", "B"] gives the pairs (S, A) and (S, B); entries
                // that are not strings are left out.
                if (it->is_array()) {
                    for (const auto& name : *it) {
                        if (name.is_string()) sent.emplace_back(state.name, name.get<std::string>());
                    }
                }
            }
        }
    }
    return sent;
}

// Collects over the whole machine, so an event counts as handled when any state has a transition
// for it, not necessarily the state that sends it.
std::set<std::string> HandledEvents(const MachineDefinition& definition) {
    std::set<std::string> handled;
    for (const auto& state : definition.states) {
        for (const auto& [event, target] : state.transitions) handled.insert(event);
    }
    // Global transitions belong to no single state; without them an event handled only here would
    // be reported as unhandled.
    for (const auto& [event, target] : definition.globalTransitions) handled.insert(event);
    return handled;
}

TEST(AuthoredMachinesTest, EveryMachineFileLoadsWithKnownActionsVariablesAndEvents) {
    platform::Engine engine;
    const auto machines = std::make_shared<platform::fsm::MachineLibrary>();
    // Has to come before the first Load, which relies on the registered action classes to read a
    // file.
    RegisterGameComponents(engine.scenes().componentRegistry(), machines);

    const auto folder = platform::Resources::Root() / "fsm";
    // The directory iterator below throws on a missing folder; stopping here gives a plain failure
    // that shows the path instead.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Gives a path with forward slashes on every platform, such as "fsm/People/Main.json",
        // relative to the assets root.
        const auto path =
            std::filesystem::relative(entry.path(), platform::Resources::Root()).generic_string();
        SCOPED_TRACE(path);
        ++files;
        // One capture per file, opened before Load, so the entries checked below belong to this
        // file alone.
        platform::LogCapture log;
        const auto definition = machines->Load(path);
        // Ends the whole test at the first file that fails to load, since the definition is
        // dereferenced below.
        ASSERT_NE(definition, nullptr) << (log.Messages().empty() ? "" : log.Messages().front());
        // A definition can come back and still have left a log entry; that fails too.
        EXPECT_TRUE(log.Entries().empty());
        const auto handled = HandledEvents(*definition);
        for (const auto& [state, event] : SentEvents(*definition, machines->Actions())) {
            EXPECT_TRUE(handled.contains(event))
                << "state '" << state << "' sends '" << event << "', which no transition handles";
        }
    }
    // With no machine files the loop would check nothing and the test would pass.
    EXPECT_GT(files, 0);
}

// Every machine file under the assets root, by its path relative to the root.
std::vector<std::string> MachineFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "fsm")) {
        if (entry.path().extension() == ".json")
            files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no specified order. Sorting keeps the problem list stable, which the
    // exact comparison in the last test depends on.
    std::sort(files.begin(), files.end());
    return files;
}

// The sub-machine and end-state problems of every machine file under the current assets root.
checks::Problems PersonMachineProblems() {
    platform::Engine engine;
    const auto machines = std::make_shared<platform::fsm::MachineLibrary>();
    RegisterGameComponents(engine.scenes().componentRegistry(), machines);
    // Read at call time, so the same function serves the real assets and the files a test writes.
    const auto root = platform::Resources::Root();
    const auto runners = checks::PersonRunners(root);
    checks::Problems problems;
    for (const auto& path : MachineFiles(root)) {
        const auto definition = machines->Load(path);
        if (!definition) continue;  // the loading test reports it
        // Runs for every machine that loads, ahead of the person filter below, so a file's
        // sub-machine problems come before its end-state problems.
        for (auto& problem : checks::SubMachineProblems(root, path, *definition, runners))
            problems.push_back(std::move(problem));
        // The end-state rule covers a machine that a person template runs or that uses person
        // actions; either is enough. Other machines may loop forever.
        if (!runners.contains(path) && !checks::HasPersonActions(*definition, machines->Actions())) continue;
        for (auto& problem : checks::EndStateProblems(*definition)) problems.push_back(std::move(problem));
    }
    return problems;
}

std::string Lines(const checks::Problems& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

TEST(AuthoredMachinesTest, PersonMachinesFindEverySubMachineTheyEnterAndAlwaysReachAnEnd) {
    const auto problems = PersonMachineProblems();
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// A client view running "fsm/People/Main.json" under a ClientFSM that looks in "templates/People/FSM".
TEST(AuthoredMachinesTest, TheChecksFindMissingOrMistypedSubMachinesAndStatesWithoutWayOut) {
    core::kernel::testing::SceneFixture files;
    // Wraps a JSON array of states, given as text, into a whole machine with one int variable.
    const auto machine = [](const std::string& states) {
        return Json::parse(R"({"variables": [{"name": "PeopleId", "type": "int"}], "states": )" + states +
                           "}");
    };
    // Gone has no transitions and counts as an end. Queue, Shampoo and Cutting get there through
    // Cutting's LEAVE, so of these states only Loop, which leads back to itself, is a dead end.
    files.Write("fsm/People/Main.json", machine(R"([
        {"name": "Queue", "actions": [{"type": "GoToClientSubState", "params": {"subState": "Queue"}}],
         "transitions": {"RETURN_TO_PARENT": "Shampoo"}},
        {"name": "Shampoo", "actions": [{"type": "GoToClientSubState", "params": {"subState": "Shampoo"}}],
         "transitions": {"RETURN_TO_PARENT": "Cutting"}},
        {"name": "Cutting", "actions": [{"type": "GoToClientSubState", "params": {"subState": "Cutting"}}],
         "transitions": {"RETURN_TO_PARENT": "Loop", "LEAVE": "Gone"}},
        {"name": "Loop", "transitions": {"AGAIN": "Loop"}},
        {"name": "Gone"}])"));
    // A sub-machine that only ever walks in circles, and one that returns.
    files.Write("fsm/People/QueueSubFSM.json", machine(R"([
        {"name": "Wait", "actions": [{"type": "FreeZone"}], "transitions": {"FINISHED": "Again"}},
        {"name": "Again", "transitions": {"FINISHED": "Wait"}}])"));
    files.Write("fsm/People/ShampooSubFSM.json",
                machine(R"([{"name": "Leave", "actions": [{"type": "ReturnToParent"}]}])"));
    // Builds a template with two components: one names the machine file, the other is the wrapper
    // whose type and fields the checks look at.
    const auto wrapped = [](const std::string& name, const std::string& file, const std::string& wrapper,
                            const Json& fields) {
        return Json{
            {"name", name},
            {"components", Json::array({Json{{"type", "MachineComponent"}, {"fields", {{"file", file}}}},
                                        Json{{"type", wrapper}, {"fields", fields}}})}};
    };
    // The folder path joined with an action's subState gives the template to find: Cutting leads
    // to "templates/People/FSM/Cutting", which is not written here.
    files.Write("templates/People/ClientView.json", wrapped("ClientView", "fsm/People/Main.json", "ClientFSM",
                                                            {{"folderPath", "templates/People/FSM"}}));
    files.Write("templates/People/FSM/Queue.json",
                wrapped("QueueSubFSM", "fsm/People/QueueSubFSM.json", "ClientFSM", {{"_state", "Queue"}}));
    // The file exists and its _state matches, but the wrapper is EmployeeFSM where a ClientFSM is
    // expected, so Shampoo is still reported.
    files.Write("templates/People/FSM/Shampoo.json", wrapped("ShampooSubFSM", "fsm/People/ShampooSubFSM.json",
                                                             "EmployeeFSM", {{"_state", "Shampoo"}}));

    // Order matters in this comparison: files sorted by path, then sub-machine problems before
    // end-state ones, then states as written. Queue's template and ShampooSubFSM.json add no line,
    // which shows that correct files pass.
    EXPECT_EQ(
        PersonMachineProblems(),
        (checks::Problems{"fsm/People/Main.json (run by templates/People/ClientView.json) enters Shampoo: "
                          "templates/People/FSM/Shampoo has no ClientFSM standing for it",
                          "fsm/People/Main.json (run by templates/People/ClientView.json) enters Cutting: "
                          "templates/People/FSM/Cutting does not exist",
                          "fsm/People/Main.json: no end state can be reached from 'Loop'",
                          "fsm/People/QueueSubFSM.json: no end state can be reached from 'Wait'",
                          "fsm/People/QueueSubFSM.json: no end state can be reached from 'Again'"}));
}

}  // namespace
}  // namespace salon::game
