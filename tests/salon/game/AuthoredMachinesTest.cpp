// Every machine file under assets/fsm/ loads through the game's own registration: its action classes,
// variables, members and parameters are known (the reader refuses anything else with a line), and every
// event its actions send by name is one some transition of the machine handles.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameComponents.h"

namespace salon::game {
namespace {

using platform::fsm::MachineDefinition;
using platform::fsm::ParamKey;

// The names of an action's event parameters.
class EventKeys final : public platform::fsm::ParamVisitor {
  public:
    std::vector<std::string> keys;

    void operator()(ParamKey, platform::fsm::IntParam&) override {}
    void operator()(ParamKey, platform::fsm::FloatParam&) override {}
    void operator()(ParamKey, platform::fsm::BoolParam&) override {}
    void operator()(ParamKey, platform::fsm::StringParam&) override {}
    void operator()(ParamKey, platform::fsm::Vector2Param&) override {}
    void operator()(ParamKey, platform::fsm::Vector3Param&) override {}
    void operator()(ParamKey, platform::fsm::QuaternionParam&) override {}
    void operator()(ParamKey, platform::fsm::GameObjectParam&) override {}
    void operator()(ParamKey key, platform::fsm::EventParam&) override { keys.emplace_back(key.name); }
    void operator()(ParamKey key, std::vector<std::string>&) override {
        if (key.name == "events") keys.emplace_back(key.name);  // RandomEvent's list
    }

  protected:
    void Enum(ParamKey, const std::vector<std::string_view>&, std::size_t&) override {}
};

// Event names the machine's actions send as constants, with the state that sends each.
std::vector<std::pair<std::string, std::string>> SentEvents(const MachineDefinition& definition,
                                                            const platform::fsm::ActionRegistry& actions) {
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& state : definition.states) {
        for (const auto& entry : state.actions) {
            const auto action = actions.Make(entry.type);
            if (!action) continue;
            EventKeys visitor;
            action->Describe(visitor);
            for (const auto& key : visitor.keys) {
                const auto it = entry.params->find(key);
                if (it == entry.params->end()) continue;
                if (it->is_string()) sent.emplace_back(state.name, it->get<std::string>());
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

std::set<std::string> HandledEvents(const MachineDefinition& definition) {
    std::set<std::string> handled;
    for (const auto& state : definition.states) {
        for (const auto& [event, target] : state.transitions) handled.insert(event);
    }
    for (const auto& [event, target] : definition.globalTransitions) handled.insert(event);
    return handled;
}

TEST(AuthoredMachinesTest, EveryMachineFileLoadsWithKnownActionsVariablesAndEvents) {
    platform::Engine engine;
    const auto machines = std::make_shared<platform::fsm::MachineLibrary>();
    RegisterGameComponents(engine.scenes().componentRegistry(), machines);

    const auto folder = platform::Resources::Root() / "fsm";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const auto path =
            std::filesystem::relative(entry.path(), platform::Resources::Root()).generic_string();
        SCOPED_TRACE(path);
        ++files;
        platform::LogCapture log;
        const auto definition = machines->Load(path);
        ASSERT_NE(definition, nullptr) << (log.Messages().empty() ? "" : log.Messages().front());
        EXPECT_TRUE(log.Entries().empty());
        const auto handled = HandledEvents(*definition);
        for (const auto& [state, event] : SentEvents(*definition, machines->Actions())) {
            EXPECT_TRUE(handled.contains(event))
                << "state '" << state << "' sends '" << event << "', which no transition handles";
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace salon::game
