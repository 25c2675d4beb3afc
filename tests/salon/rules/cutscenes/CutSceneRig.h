/*
 * Sets up what a cut-scene test needs, from template files on disk to a working CutSceneSystem.
 * The constructor registers the component types, creates the "Dynamic" object, binds the
 * controller factory and only then builds and initializes the system. A test next writes
 * templates, plays them by id, steps the engine and reads the listener's notices, the machine
 * trace and the count of loaded views.
 */
#pragma once

// A cut-scene system over a live engine: templates written under "cutscenes/<id>" with a machine given as
// text, a "Dynamic" object for the system's container, and a listener that records its notices.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/kernel/SceneFixture.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "salon/rules/cutscenes/CutSceneSystem.h"
#include "salon/rules/cutscenes/VeskoCutSceneController.h"
#include "salon/rules/wiring/RulesComponents.h"

namespace cutscenetest {

using Json = nlohmann::ordered_json;

struct RecordingListener : salon::rules::Secondary::ICutSceneEventsListener {
    std::vector<std::string> notices;
    // Optional hook that runs inside the finish notice, which lets a test start another cut scene
    // at that moment.
    std::function<void(const std::string&)> onFinished;
    void OnCutSceneStartedPlaying(const std::string& id) override { notices.push_back("start:" + id); }
    void OnCutSceneFinished(const std::string& id) override {
        // Recorded before the hook runs, so a cut scene started by the hook appears after this
        // finish in the list.
        notices.push_back("finish:" + id);
        // Calling an empty std::function throws, hence the check.
        if (onFinished) onFinished(id);
    }
};

struct CutSceneRig {
    static constexpr const char* kFolder = "cutscenes";
    // A machine that records "enter:<tag>" in its one state.
    static std::string ProbeMachine(const std::string& tag) {
        // The tag is pasted into the JSON text unescaped, so it must not hold quotes or
        // backslashes. ProbeMachine("a") ends with "params":{"tag":"a"}}]}]}.
        return R"({"name":"CS","startState":"Run","states":[{"name":"Run","actions":[{"type":"Probe","params":{"tag":")" +
               tag + R"("}}]}]})";
    }

    core::kernel::testing::SceneFixture files;
    platform::fsm::testing::FsmFixture machines;
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<salon::rules::CutSceneSystem> system;

    explicit CutSceneRig(std::string folder = kFolder) {
        // The types named in a template, such as Fsm and CutSceneView, have to be registered
        // before a template using them is loaded.
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines.library);
        core::wiring::RegisterFsmWrapperComponents(registry);
        salon::rules::RegisterRulesComponents(registry);
        engine.world().CreateGameObject("Dynamic");
        // The factory captures this and reads the listener on each call, so the rig must stay at
        // the same address for as long as the system can create controllers.
        container->BindFactory<salon::rules::CutSceneController, platform::Ref<salon::rules::CutSceneView>>()
            .FromMethod([this](platform::DiContainer&, platform::Ref<salon::rules::CutSceneView> view)
                            -> std::shared_ptr<salon::rules::CutSceneController> {
                return std::make_shared<salon::rules::VeskoCutSceneController>(std::move(view), listener,
                                                                               nullptr, nullptr);
            });
        // Built after the factory is bound, because the factory is resolved from the container
        // right here.
        system = std::make_shared<salon::rules::CutSceneSystem>(
            container->TryResolve<salon::rules::CutSceneController::Factory>(), container->handle(),
            &engine.world(), std::move(folder));
        system->Initialize();
    }

    // A template "cutscenes/<id>" whose object is named `objectName` (the id by default).
    void Template(const std::string& id, const std::string& machine, const std::string& objectName = "") {
        // The file goes under kFolder whatever folder the rig was constructed with. The machine
        // text must be valid JSON, as Json::parse throws otherwise. The Fsm component gets the id
        // "machine" so that the view's fsm field can refer to it.
        files.Write(
            std::string(kFolder) + "/" + id + ".json",
            Json{{"name", objectName.empty() ? id : objectName},
                 {"components",
                  Json::array(
                      {Json{{"type", "MachineComponent"}, {"fields", {{"machine", Json::parse(machine)}}}},
                       Json{{"type", "Fsm"}, {"id", "machine"}, {"fields", {{"isManualUpdate", false}}}},
                       Json{{"type", "CutSceneView"}, {"fields", {{"fsm", {{"ref", "machine"}}}}}}})}});
    }

    // Counts direct children that are not marked destroyed, so a view that is unloaded but still
    // attached is left out. Without a holder the loop does not run and the result is 0.
    [[nodiscard]] std::size_t LoadedCount() const {
        const auto* holder = system->ViewContainer().Get();
        std::size_t live = 0;
        for (std::size_t i = 0; holder && i < holder->childCount(); ++i)
            if (!holder->GetChild(i)->IsDestroyed()) ++live;
        return live;
    }
};

}  // namespace cutscenetest
