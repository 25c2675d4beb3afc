/*
 * Gives the cut-scene tests one ready world in which actors can be spawned, styled and moved, and
 * machines run against them. ActorsStage puts the people world, a zone scene on the same engine,
 * the actors system and a child container together in its constructor; the order there matters,
 * since later steps use what earlier ones made. Run then turns a snippet of JSON actions into a
 * live machine whose services come from that container. Tests read the outcome from the machine's
 * state and variables, from the visual's name and from the fake camera's list of calls. The two
 * fakes stand for the styles system and the camera, so neither needs real content.
 */
#pragma once

// The salon's people over a walkable line from (0, 0, 0) to (10, 0, 0), the five actor people records and
// visuals, a salon zone "stage" with cut-scene slots, the actors system over the game's spawn and style
// services, a camera that records what it is told, and cut-scene machines that run one action.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/fsm/Fsm.h"
#include "modules/camera/Primary/ICameraService.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/log/LogCapture.h"
#include "salon/game/cutscenes/ActorsSpawnService.h"
#include "salon/game/cutscenes/ActorsStyleService.h"
#include "salon/game/cutscenes/actions/CutSceneActorActions.h"
#include "salon/rules/actors/ActorController.h"
#include "salon/rules/actors/ActorsSystem.h"
#include "salon/rules/people/PeopleStylesSubController.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleModel.h"
#include "salon/rules/zones/SalonSceneRig.h"
#include "salon/rules/zones/views/CutsceneSlotView.h"

namespace actorstest {

using namespace salon::rules;
using Json = nlohmann::ordered_json;

// Styles by type in the system's order, each with its id and blueprint index.
struct FakeStyles : IStylesSystem {
    // Left open so that a test can take a whole type away, as the style test does with the beards.
    StyleMap styles;
    // Appends, so the order of the calls is the order a search by index sees. The controller gets
    // null for the collaborators that a lookup of id, type and index does not need.
    void Add(eStyleType type, const std::string& id, int blueprintIndex) {
        auto record = std::make_shared<StyleStaticModel>();
        record->id = id;
        // The record keeps its type as text while the map is keyed by the enum. Every type other
        // than Hair is written as "Beard", so this suits those two types only.
        record->type = type == eStyleType::Hair ? "Hair" : "Beard";
        record->maxLevel = 1;
        record->blueprintIndex = blueprintIndex;
        styles[type].push_back(std::make_shared<StyleController>(nullptr, nullptr, nullptr, nullptr,
                                                                 std::make_shared<StyleModel>(record)));
    }
    // Hands out the live map, not a copy, so a style erased by a test is gone for the services at
    // once.
    const StyleMap& Styles() const override { return styles; }
    void Initialize() override {}
    void Dispose() override {}
    // Both searches come back empty whatever was added, so code under test finds these styles only
    // through Styles().
    std::shared_ptr<StyleController> Find(eStyleType, const std::string&) const override { return nullptr; }
    StyleList Find(eStyleType, const Filter&) const override { return {}; }
    void TrySendNewStyleAvailableEvent() override {}
    void SetStyleChecked(const StyleController&, bool) override {}
    bool IsStyleChecked(const StyleController&) const override { return false; }
};

// Records each call as text.
struct FakeCamera : modules::camera::Primary::ICameraService {
    // One line per recorded call, in the order they came, so a test can compare the whole sequence
    // at once.
    std::vector<std::string> calls;
    platform::Ref<platform::GameObject> lockedOn;
    // Writes coordinates in their shortest form so that expected texts stay readable: (4, 0.5, 0)
    // becomes "(4,0.5,0)".
    static std::string Text(platform::Vector3 v) {
        auto number = [](float f) {
            std::string text = std::to_string(f);
            // std::to_string gives six decimals, so the zeros cut here sit behind the point:
            // 10.000000 becomes "10." and then "10", and its own zero survives because the point
            // stops the search.
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            return text;
        };
        return "(" + number(v.x) + "," + number(v.y) + "," + number(v.z) + ")";
    }
    // Cuts the first coordinate out of Text's result: 0.8 gives "(0.8,0,0)", the comma is at 4,
    // and the three characters from 1 on are "0.8".
    static std::string Number(float f) { return Text({f, 0, 0}).substr(1, Text({f, 0, 0}).find(',') - 1); }
    platform::Ref<platform::SceneCamera> Camera() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void SetLimits(platform::Ref<platform::GameObject>, platform::Ref<platform::GameObject>) override {}
    std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3 point, float duration) override {
        calls.push_back("center " + Text(point) + " " + Number(duration));
        // Null means there is no operation to wait for; the fake only notes the call and never
        // moves anything.
        return nullptr;
    }
    void ZoomTo(float zoom, float duration) override {
        calls.push_back("zoom " + Number(zoom) + " " + Number(duration));
    }
    // The other overloads get wording of their own, so a test can tell which one was called,
    // though their numbers are not kept.
    void CenterOnPoint(platform::Vector3, float, float) override { calls.push_back("center on point"); }
    void CenterOn(platform::Vector3, float, float, float) override { calls.push_back("center zoomed"); }
    void Lock() override { calls.push_back("lock"); }
    void LockOnElement(platform::Ref<platform::GameObject> element) override {
        // Keeps the object itself besides its name, so that a test can check identity where names
        // might be equal. An empty reference is logged as "nothing".
        lockedOn = element;
        calls.push_back("lock on " + (element ? element->name() : std::string("nothing")));
    }
    void Unlock() override { calls.push_back("unlock"); }
    platform::Vector3 ViewportToWorldPoint(platform::Vector2) const override { return {}; }
    void HideCamera() override {}
    void ShowCamera() override {}
};

struct ActorsStage {
    // Declared first because the scene below takes the address of this world's engine; being
    // destroyed last, the engine also outlives the scene.
    peopletest::SalonPeopleWorld world;
    salontest::SalonSceneRig scene{&world.engine};
    std::shared_ptr<FakeStyles> styles = std::make_shared<FakeStyles>();
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    std::shared_ptr<salon::game::cutscenes::ActorsSpawnService> spawns;
    std::shared_ptr<ActorsSystem> actors;
    std::shared_ptr<VeskoZoneController> stage;
    std::shared_ptr<platform::DiContainer> cutscene;

    ActorsStage() {
        world.records->Add("VESKO_CLIENT", "Client");
        world.records->Add("VESKO_CLIENT_ACTOR", "ClientActor");
        world.records->Add("VESKO_SPECIFIC_CLIENT_ACTOR", "SpecificClientActor");
        world.records->Add("VESKO_EMPLOYEE_ACTOR", "EmployeeActor");
        world.records->Add("VESKO_MAINCHARACTER_ACTOR", "MainCharacterActor");
        world.records->Add("VESKO_STORY_ACTOR", "StoryActor");
        world.WriteVisual("ClientActor", "07");
        world.WriteVisual("SpecificClientActor", "07");
        // These three types get the visual named after no dialog character. The story actor gets a
        // second one below, so that a chosen character can be told from the default.
        for (const char* type : {"EmployeeActor", "MainCharacterActor", "StoryActor"})
            world.WriteVisual(type, "none");
        world.WriteVisual("StoryActor", "tomas");
        world.Build({eVeskoPeopleType::Client, eVeskoPeopleType::ClientActor,
                     eVeskoPeopleType::SpecificClientActor, eVeskoPeopleType::EmployeeActor,
                     eVeskoPeopleType::MainCharacterActor, eVeskoPeopleType::StoryActor});
        // Index 3 is there twice on purpose of order: a search must settle on HAIR_B, the earlier
        // one. No hair has index 2 and no beard has 3, so a mix-up of types shows.
        styles->Add(eStyleType::Hair, "HAIR_A", 1);
        styles->Add(eStyleType::Hair, "HAIR_B", 3);
        styles->Add(eStyleType::Hair, "HAIR_C", 3);
        styles->Add(eStyleType::Beard, "BEARD_A", 2);
        // Made after Build, since the service and the container below take the world's people and
        // container as they are at that moment.
        spawns = std::make_shared<salon::game::cutscenes::ActorsSpawnService>(world.people);
        // Both random sources are built from a fixed number, so the draws do not hang on when or
        // where a test runs.
        actors = std::make_shared<ActorsSystem>(spawns,
                                                std::make_shared<salon::game::cutscenes::ActorsStyleService>(
                                                    styles, std::make_shared<platform::Random>(4)),
                                                std::make_shared<platform::Random>(4));
        actors->Initialize();
        cutscene = std::make_shared<platform::DiContainer>(world.container.get());

        // "stage" at (4, 0, 0) turned a quarter round, with a zoom point, slots of type 01 at (2, 0, 0) and
        // (3, 0, 0) and one of type 02 at (8, 0, 0).
        scene.records->Add("B_STAGE", "WaitingArea");
        auto object = scene.Object("Stage");
        // The stage is placed and turned before it has children, because moving a parent in a
        // transform tree carries its children along.
        object->transform().SetPosition({4, 0, 0});
        object->transform().SetRotation(platform::Quaternion::Euler(0, 90, 0));
        CutsceneSlot(object, "Slot1", eCutsceneSlotType::Cutscene_01, {2, 0, 0});
        CutsceneSlot(object, "Slot2", eCutsceneSlotType::Cutscene_01, {3, 0, 0});
        CutsceneSlot(object, "Slot3", eCutsceneSlotType::Cutscene_02, {8, 0, 0});
        auto view = object->AddComponent<VeskoZoneView>();
        auto zoom = scene.Object("Zoom", object)->AddComponent<modules::zones::ZoneZoomPoint>();
        zoom->gameObject()->transform().SetPosition({5, 1, 0});
        zoom->zoom = 0.8f;
        // The flag and the reference are set together: the view holds them as two separate fields,
        // and one does not follow from the other.
        view->hasZoomPoint = true;
        view->zoomPoint = zoom;
        // Bound last, when the view's object already has its slots and its zoom point.
        stage = scene.Bind<VeskoZoneController>("stage", "B_STAGE", view, 1);

        // The cut-scene's own container: the people module in the world's already binds a people system of
        // its own.
        auto& container = *cutscene;
        // The cast to the interface makes the pointer's type match the bound type; the container
        // and the stage then share the same actors system.
        container.Bind<IActorsSystem>().FromInstance(std::shared_ptr<IActorsSystem>(actors));
        container.Bind<modules::zones::Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<modules::zones::Primary::IZonesSystem>(scene.zones));
        container.Bind<modules::people::Primary::IPeopleSystem>().FromInstance(
            std::shared_ptr<modules::people::Primary::IPeopleSystem>(world.people));
        container.Bind<modules::camera::Primary::ICameraService>().FromInstance(
            std::shared_ptr<modules::camera::Primary::ICameraService>(camera));
        // The machines' action table must know these actions before Run reads a definition that
        // names them.
        salon::game::cutscenes::RegisterCutSceneActorActions(world.machines->Actions());
    }

    void CutsceneSlot(const platform::Ref<platform::GameObject>& parent, const std::string& name,
                      eCutsceneSlotType type, platform::Vector3 position) {
        // The slot is made a child of the zone's object first and positioned after that.
        auto object = scene.Object(name, parent);
        object->transform().SetPosition(position);
        object->AddComponent<CutsceneSlotView>()->cutsceneSlotType = type;
    }

    // A cut-scene machine whose state "Act" runs the actions (JSON entries) and whose transitions lead
    // to a state named after each event; it is entered at once.
    platform::Ref<platform::fsm::MachineComponent> Run(const std::string& actions) {
        // The text is set between the brackets as it stands, so several actions need commas
        // between them and an empty string gives a state with no actions. Finished still listens
        // for ARRIVED and ENDED, so an event that comes after FINISHED is seen too; Arrived and
        // Ended have no way out, so the first of them to be reached stays the active state.
        const auto definition = world.machines->Read(Json::parse(R"({
            "variables": [{"name": "Actor", "type": "int"}],
            "states": [{"name": "Act", "actions": [)" + actions + R"(],
                        "transitions": {"FINISHED": "Finished", "ARRIVED": "Arrived", "ENDED": "Ended"}},
                       {"name": "Finished", "transitions": {"ARRIVED": "Arrived", "ENDED": "Ended"}},
                       {"name": "Arrived"}, {"name": "Ended"}]})"),
                                                     "CutScene");
        auto object = world.engine.world().CreateGameObject("CutScene");
        auto machine = object->AddComponent<platform::fsm::MachineComponent>(world.machines, definition);
        auto fsm = object->AddComponent<core::fsm::Fsm>();
        // Injection comes before Initialize so that the services from the cut-scene's container
        // are in place when the machine starts.
        cutscene->Inject(platform::Ref<platform::Component>(fsm));
        fsm->Initialize();
        fsm->Enable();
        // A tick of zero length lets the machine run without any time passing for its actions.
        fsm->Tick(0.0f);
        return machine;
    }
    // An empty text means there is no machine yet, which no named state can be confused with.
    static std::string StateOf(const platform::Ref<platform::fsm::MachineComponent>& machine) {
        return machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : std::string();
    }
    // Gives -100 for a variable that does not exist, a value apart from actor ids, which count up
    // from 0, and from the -1 used for "no index". Call it only when the component has its
    // machine, since the machine is used directly here.
    static int IntOf(const platform::Ref<platform::fsm::MachineComponent>& machine, const std::string& name) {
        const auto variable = machine->GetMachine()->GetVariables().Find<int>(name);
        return variable ? variable->value : -100;
    }
    // Gives an empty text both for an actor without a view, such as a despawned one, and for a
    // view that has no instance in the scene.
    static std::string VisualOf(const ActorController& actor) {
        const auto* view = actor.View().Get();
        const auto instance = view ? view->InstanceInScene() : platform::Ref<platform::GameObject>{};
        return instance ? instance->name() : std::string();
    }
};

}  // namespace actorstest
