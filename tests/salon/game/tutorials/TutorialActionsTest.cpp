/*
 * Runs tutorial actions inside state machines and checks which state the machine ends in, what the
 * services were told and what was logged. ActionsRig builds a salon scene, binds fakes to their
 * service interfaces in a container and injects it into each machine it starts. Apart from Select,
 * the fakes write into one shared list of strings, so the order of calls across services can be
 * compared as a whole. Run wraps a few actions in a small fixed machine, while RunFile plays an
 * authored one. The tests then fire the dialog callbacks and gameplay events by hand, in the order
 * a player would cause them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/fsm/Fsm.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Primary/ISelectService.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/tutorials/TutorialCollider.h"
#include "salon/game/tutorials/TutorialsRig.h"
#include "salon/game/tutorials/actions/TutorialActions.h"
#include "salon/game/tutorials/pointers/PointerActions.h"
#include "salon/game/tutorials/pointers/PointerServices.h"
#include "salon/rules/zones/SalonSceneRig.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace {

using namespace tutorialstest;
using Json = nlohmann::ordered_json;
using salon::game::tutorials::eTutorialLock;

// Notes the zoom, the timed centering, the lock and the unlock; the other moves leave no trace. An
// action that switched to another CenterOn overload would therefore show up as a missing entry.
struct FakeCamera : modules::camera::Primary::ICameraService {
    explicit FakeCamera(Calls calls_) : calls(std::move(calls_)) {}
    // Gives the shortest decimal text, so that expected calls read naturally. std::to_string
    // writes six decimals: 0.8 becomes "0.800000" and is cut to "0.8", while 5 becomes "5.000000",
    // then "5.", then "5".
    static std::string Number(float f) {
        std::string text = std::to_string(f);
        // The decimal point ends the search for zeros, so the zeros of a whole number such as 10
        // are kept.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
    platform::Ref<platform::SceneCamera> Camera() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void SetLimits(platform::Ref<platform::GameObject>, platform::Ref<platform::GameObject>) override {}
    std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3 p, float duration) override {
        calls->push_back("center (" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ") " +
                         Number(duration));
        // There is no operation to wait on, so code under test has to cope with a null result
        // here.
        return nullptr;
    }
    void ZoomTo(float zoom, float duration) override {
        calls->push_back("zoom " + Number(zoom) + " " + Number(duration));
    }
    void CenterOnPoint(platform::Vector3, float, float) override {}
    void CenterOn(platform::Vector3, float, float, float) override {}
    void Lock() override { calls->push_back("lock camera"); }
    void LockOnElement(platform::Ref<platform::GameObject>) override {}
    void Unlock() override { calls->push_back("unlock camera"); }
    platform::Vector3 ViewportToWorldPoint(platform::Vector2) const override { return {}; }
    void HideCamera() override {}
    void ShowCamera() override {}
    Calls calls;
};

// Holds the object name that input is currently limited to, with an empty string for no limit.
// Lock replaces the name instead of stacking it, so whoever wants the earlier one back must have
// read it first.
struct Select : modules::select::Primary::ISelectService {
    std::string filter;
    const std::string& ObjectNameFilter() const override { return filter; }
    void Initialize() override {}
    void Dispose() override {}
    void Lock(const std::string& name) override { filter = name; }
    void Unlock() override { filter.clear(); }
};

// The clock stands at 0 and does not advance by itself; setting and ticking are only noted, so a
// test sees both what was set and how much time was then passed.
struct Time : modules::time::Primary::ITimeService {
    explicit Time(Calls calls_) : calls(std::move(calls_)) {}
    int RealTime() const override { return 0; }
    int GameTime() const override { return 0; }
    void Tick(float delta) override { calls->push_back("tick " + FakeCamera::Number(delta)); }
    void SetGameTime(int time) override { calls->push_back("time " + std::to_string(time)); }
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
    Calls calls;
};

// The gate rig's module, progress and gate, the fakes above, a game root and a salon zone "chair" at
// (4, 0, 0) whose zoom point is at (5, 1, 0) with zoom 0.8, and a plain salon zone "desk" at (2, 0, 0).
// The pointers as the machines drive them: each show and hide is noted, the world marker's at once finished.
struct Pointers final : salon::game::tutorials::IScreenPointerService,
                        salon::game::tutorials::IWorldPointerService {
    // Inside the initializer the inner name means the parameter, which hides the member of the
    // same name.
    explicit Pointers(Calls calls) : calls(std::move(calls)) {}
    void ShowScreenPointer(const platform::GameObject& element, platform::Vector2) override {
        calls->push_back("screen pointer " + element.name());
    }
    void HideScreenPointer() override { calls->push_back("screen pointer hidden"); }
    void ShowWorldPointer(platform::Vector3 at, std::function<void()> onFinished, float) override {
        // Only the whole part of x is noted. That is enough to tell the targets apart: 0 for the
        // carpet, 5 for a zoom point, 4 for the chair zone itself.
        calls->push_back("world pointer " + std::to_string(static_cast<int>(at.x)));
        // The callback runs before this call returns, so whatever waits for the marker goes on
        // within the same step. An empty std::function would throw when called, hence the test.
        if (onFinished) onFinished();
    }
    void HideWorldPointer(std::function<void()> onFinished) override {
        calls->push_back("world pointer hidden");
        if (onFinished) onFinished();
    }
    void PlayAnimation(std::string_view) override {}
    Calls calls;
};

// One complete world for a test: scene, machine library, fakes and the container that joins them.
// Members are initialized in the order they are declared, so gate must come before calls, and
// calls before the fakes that copy it.
struct ActionsRig {
    // A line's callbacks hold its action, which holds the scene's services and, through them, this rig's
    // fakes: dropped with the rig.
    ~ActionsRig() {
        dialog->dismissed = nullptr;
        dialog->hidden = nullptr;
    }

    GateRig gate;
    // This copy refers to the gate rig's own list, so entries from the gate's side, such as
    // "enable STORY", land in order among those of the fakes below.
    Calls calls = gate.calls;
    salontest::SalonSceneRig scene;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::shared_ptr<Dialog> dialog = std::make_shared<Dialog>(calls);
    std::shared_ptr<Input> input = std::make_shared<Input>(calls);
    std::shared_ptr<Select> select = std::make_shared<Select>();
    std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>(calls);
    std::shared_ptr<Time> time = std::make_shared<Time>(calls);
    std::shared_ptr<Currency> currency = std::make_shared<Currency>(calls);
    std::shared_ptr<Pointers> pointers = std::make_shared<Pointers>(calls);
    platform::Ref<salon::game::root::GameSystem> root;
    platform::DiContainer container;

    // The step count decides when INTRO is complete: with the default of 3, completing step 3
    // completes it. The authored tutorial is run with 4.
    explicit ActionsRig(int introSteps = 3) : gate({{"INTRO", introSteps}, {"STORY", 2}}) {
        auto& registry = scene.engine.scenes().componentRegistry();
        // The registry and the rig share one machine library, and the three action sets below are
        // added to it before a test can read or load a machine from it.
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        salon::game::tutorials::actions::RegisterTutorialActions(machines->Actions());
        salon::game::tutorials::pointers::RegisterPointerActions(machines->Actions());
        Zone("chair", "B_CHAIR", {4, 0, 0}, true);
        Zone("desk", "B_DESK", {2, 0, 0}, false);
        root = scene.Object("Root")->AddComponent<salon::game::root::GameSystem>();
        using namespace modules;
        // Each service is bound under its interface while the rig keeps hold of the same object.
        // What an injected action does to a service can therefore be checked through the rig's own
        // members.
        container.Bind<tutorials::Primary::ITutorialsService>().FromInstance(
            std::shared_ptr<tutorials::Primary::ITutorialsService>(gate.service));
        container.Bind<salon::game::tutorials::VeskoTutorialsHelper>().FromInstance(gate.gate);
        container.Bind<tutorials::Secondary::ITutorialProgressService>().FromInstance(
            std::shared_ptr<tutorials::Secondary::ITutorialProgressService>(gate.progress));
        container.Bind<salon::game::IDialogService>().FromInstance(
            std::shared_ptr<salon::game::IDialogService>(dialog));
        container.Bind<salon::rules::IInputService>().FromInstance(
            std::shared_ptr<salon::rules::IInputService>(input));
        container.Bind<select::Primary::ISelectService>().FromInstance(
            std::shared_ptr<select::Primary::ISelectService>(select));
        container.Bind<camera::Primary::ICameraService>().FromInstance(
            std::shared_ptr<camera::Primary::ICameraService>(camera));
        container.Bind<time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<time::Primary::ITimeService>(time));
        container.Bind<salon::rules::ICurrencyService>().FromInstance(
            std::shared_ptr<salon::rules::ICurrencyService>(currency));
        container.Bind<zones::Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<zones::Primary::IZonesSystem>(scene.zones));
        container.Bind<salon::game::root::GameSystem>().FromInstance(root);
        // One Pointers object answers for both interfaces, so screen and world pointers are noted
        // in a single sequence.
        container.Bind<salon::game::tutorials::IScreenPointerService>().FromInstance(
            std::shared_ptr<salon::game::tutorials::IScreenPointerService>(pointers));
        container.Bind<salon::game::tutorials::IWorldPointerService>().FromInstance(
            std::shared_ptr<salon::game::tutorials::IWorldPointerService>(pointers));
    }

    // Adds a template record, an object with a zone view and the controller bound to them. The
    // record is added first, under the same template id that Bind is given at the end.
    void Zone(const std::string& id, const std::string& templateId, platform::Vector3 at, bool zoom) {
        scene.records->Add(templateId, "Chair");
        auto object = scene.Object(id);
        object->transform().SetPosition(at);
        auto view = object->AddComponent<salon::rules::VeskoZoneView>();
        if (zoom) {
            auto point = scene.Object(id + "Zoom", object)->AddComponent<modules::zones::ZoneZoomPoint>();
            // The point is the same whatever position the zone has. For the chair at (4, 0, 0)
            // this makes the two distinguishable: an x of 5 shows that the zoom point was used, an
            // x of 4 that it was passed over.
            point->gameObject()->transform().SetPosition({5, 1, 0});
            point->zoom = 0.8f;
            // Flag and reference are set together. Without them, as for "desk", the camera action
            // centers on the zone's own position and does not zoom.
            view->hasZoomPoint = true;
            view->zoomPoint = point;
        }
        (void)scene.Bind<salon::rules::VeskoZoneController>(id, templateId, view, 1);
    }

    // A machine whose state "Act" runs the actions; FINISHED, YES, NO and DONE lead to states of their name.
    platform::Ref<platform::fsm::MachineComponent> Run(const std::string& actions) {
        // The text is placed as it is between the brackets of the actions array, so several
        // actions must be joined with commas. Text that is not valid JSON makes the parse throw.
        const auto definition = machines->Read(Json::parse(R"({
            "states": [{"name": "Act", "actions": [)" + actions +
                                                           R"(],
                        "transitions": {"FINISHED": "Finished", "YES": "Yes", "NO": "No", "DONE": "Done"}},
                       {"name": "Finished", "transitions": {"DONE": "Done"}},
                       {"name": "Yes"}, {"name": "No"}, {"name": "Done"}]})"),
                                               "Tutorial");
        // Each call makes a new object and machine, but the services stay those of the rig. Locks,
        // progress and noted calls thus carry over from one run to the next within a test.
        auto object = scene.Object("Tutorial");
        auto machine = object->AddComponent<platform::fsm::MachineComponent>(machines, definition);
        auto fsm = object->AddComponent<core::fsm::Fsm>();
        // Injection comes before the machine is initialized, enabled and ticked, so that the
        // services are in place by the time the first state runs its actions.
        container.Inject(platform::Ref<platform::Component>(fsm));
        fsm->Initialize();
        fsm->Enable();
        // One tick with no time passing. The caller reads the state right after this, so an action
        // that needed elapsed time to finish would still be in "Act".
        fsm->Tick(0.0f);
        return machine;
    }
    static std::string StateOf(const platform::Ref<platform::fsm::MachineComponent>& machine) {
        // With no machine the result is an empty string, so a test fails on a readable comparison
        // instead of on a null pointer.
        return machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : std::string();
    }

    // An authored machine file on its own object, injected, enabled and entered.
    platform::Ref<core::fsm::Fsm> RunFile(const std::string& path) {
        auto object = scene.Object("AuthoredTutorial");
        object->AddComponent<platform::fsm::MachineComponent>(machines, machines->Load(path));
        // The Fsm is what gets returned here, unlike in Run, because the authored tutorial has to
        // be sent gameplay events later on.
        auto fsm = object->AddComponent<core::fsm::Fsm>();
        container.Inject(platform::Ref<platform::Component>(fsm));
        fsm->Initialize();
        fsm->Enable();
        fsm->Tick(0.0f);
        return fsm;
    }
    static std::string StateOf(const platform::Ref<core::fsm::Fsm>& fsm) {
        // The machine component sits on the same object as the Fsm, which is how the state is
        // found from the Fsm alone.
        const auto* machine = fsm->gameObject()->GetComponent<platform::fsm::MachineComponent>().Get();
        return machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : std::string();
    }
};

// Writes one action as JSON. The parameters come without their outer braces: AddMoney with
// "Constant": 500 gives {"type": "AddMoney", "params": {"Constant": 500}}, and leaving them out
// gives an empty object.
std::string Act(const std::string& type, const std::string& params = "") {
    return R"({"type": ")" + type + R"(", "params": {)" + params + "}}";
}

TEST(TutorialActionsTest, EachActionDoesItsOneThingOnEnteringAndFinishes) {
    struct Case {
        std::string action;
        std::vector<std::string> calls;
        // The default suits actions that simply finish; a case names a state only when the action
        // picks its own event, as CheckFsmBool does.
        std::string state = "Finished";
    };
    // The two AddMoney rows show that constant and variable are added, 500 + 250 = 750. In the
    // clock rows the time is hour times 100 plus minutes, so 14 and 30 give 1430.
    const std::vector<Case> cases = {
        {Act("AddMoney", R"("Constant": 500)"), {"money 500 Money Tutorial"}},
        {Act("AddMoney", R"("Constant": 500, "Variable": 250)"), {"money 750 Money Tutorial"}},
        // 9:00, then one real second of clock.
        {Act("TutorialSetGameTime", R"("hour": 9)"), {"time 900", "tick 1"}},
        {Act("TutorialSetGameTime", R"("hour": 14, "minute": 30)"), {"time 1430", "tick 1"}},
        {Act("TutorialLockCameraOnZone", R"("ZoneId": "chair")"), {"zoom 0.8 0.3", "center (5,1,0) 0.5"}},
        {Act("TutorialLockCameraOnZone", R"("ZoneId": "desk")"), {"center (2,0,0) 0.5"}},
        {Act("CheckFsmBool", R"("variable": true, "trueEvent": "YES", "falseEvent": "NO")"), {}, "Yes"},
        {Act("CheckFsmBool", R"("variable": false, "trueEvent": "YES", "falseEvent": "NO")"), {}, "No"},
        // Direct start, without the gate; the machine goes on.
        {Act("StartTutorial", R"("tutorial": "STORY")"), {"enable STORY"}},
        {Act("FinishTutorial", R"("tutorial": "STORY")"), {"unlock input"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A new rig for each case, since the whole list of calls is compared and entries from an
        // earlier case would spoil it.
        ActionsRig rig;
        const auto machine = rig.Run(c.action);
        EXPECT_EQ(ActionsRig::StateOf(machine), c.state);
        EXPECT_EQ(*rig.calls, c.calls);
    }
}

TEST(TutorialActionsTest, StepsLocksAndFinishReachTheProgressAndTheGate) {
    ActionsRig rig;
    rig.gate.service->StartTutorial("INTRO");
    // INTRO has three steps in this rig, so completing the third completes the tutorial.
    rig.Run(Act("CompleteTutorialStep", R"("tutorial": "INTRO", "step": 3)"));
    EXPECT_TRUE(rig.gate.progress->IsCompleted("INTRO"));
    // Three actions in one state, run in order. MAIN_MENU is locked and released again, which
    // leaves TIME_FLOW as the only lock.
    rig.Run(Act("EnableTutorialLock", R"("tutorialLock": "TIME_FLOW")") + "," +
            Act("EnableTutorialLock", R"("tutorialLock": "MAIN_MENU")") + "," +
            Act("DisableTutorialLock", R"("tutorialLock": "MAIN_MENU")"));
    EXPECT_EQ(rig.gate.gate->Locks(), std::vector<eTutorialLock>{eTutorialLock::TIME_FLOW});
    // Completing the last step does not end the run: INTRO counts as completed but is still
    // running until FinishTutorial.
    EXPECT_TRUE(rig.gate.service->IsAnyTutorialRunning());
    rig.Run(Act("FinishTutorial", R"("tutorial": "INTRO")"));
    EXPECT_FALSE(rig.gate.service->IsAnyTutorialRunning());
    // Locks outlive the tutorial that set them.
    EXPECT_TRUE(rig.gate.gate->IsLockedByTutorial(eTutorialLock::TIME_FLOW));
    rig.Run(Act("DisableAllTutorialLocks"));
    EXPECT_TRUE(rig.gate.gate->Locks().empty());
}

// Pausing stops gameplay, and TutorialResumeGame brings it back only when no cut scene is running.
// The same action is run twice, first during the cut scene, where it changes nothing, and then
// after it, where gameplay resumes.
TEST(TutorialActionsTest, ResumingGameplayLeavesACutSceneAlone) {
    ActionsRig rig;
    rig.root->StartGame();
    rig.Run(Act("TutorialPauseGame"));
    EXPECT_FALSE(rig.root->IsGameplayRunning);
    rig.root->ResumeCutscene();
    rig.Run(Act("TutorialResumeGame"));
    EXPECT_TRUE(rig.root->IsCutsceneRunning);
    EXPECT_FALSE(rig.root->IsGameplayRunning);
    rig.root->PauseCutscene();
    rig.Run(Act("TutorialResumeGame"));
    EXPECT_TRUE(rig.root->IsGameplayRunning);
}

// The action remembers the name filter it finds on entering and uses it when the player dismisses
// the line. A name is locked again, an empty filter means input is freed, and UnlockInputOnExit
// frees it even if a name was remembered.
TEST(TutorialActionsTest, ADialogLineLocksInputToTheDialogAndItsDismissalRestoresTheEarlierLock) {
    struct Case {
        const char* params;
        std::string earlierFilter;
        std::vector<std::string> afterDismissal;
    };
    const std::vector<Case> cases = {
        // The earlier action's lock comes back, not free input.
        {R"("HideOnExit": false)", "ChairButton", {"lock input ChairButton"}},
        {R"("HideOnExit": false)", "", {"unlock input"}},
        {R"("UnlockInputOnExit": true, "UnlockCameraOnExit": true)",
         "ChairButton",
         {"unlock input", "scene on", "unlock camera"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        ActionsRig rig;
        // This must be set before the machine runs, because the action takes over the input lock
        // as soon as its state is entered.
        rig.select->filter = c.earlierFilter;
        const auto machine =
            rig.Run(Act("ShowTutorialDialog", std::string(R"("MessageKey": "TUTO_INTRO_01", )"
                                                          R"("MessageSheet": "Tutorials", )"
                                                          R"("FinishEvent": "DONE", )") +
                                                  c.params));
        EXPECT_EQ(*rig.calls, (std::vector<std::string>{"lock input DialogBackgroundButton", "lock camera",
                                                        "dialog TUTO_INTRO_01@Tutorials"}));
        // The action finishes at once and the machine moves on while the line is still up. The
        // finish event therefore arrives in "Finished", whose DONE transition leads to "Done".
        EXPECT_EQ(ActionsRig::StateOf(machine), "Finished");
        // Emptied here so that the next comparison covers only what the dismissal itself causes.
        rig.calls->clear();
        ASSERT_TRUE(rig.dialog->dismissed);
        rig.dialog->dismissed();
        EXPECT_EQ(*rig.calls, c.afterDismissal);
        EXPECT_EQ(ActionsRig::StateOf(machine), "Done");
    }
}

// With HideOnExit the ending has two stages. Dismissal alone leaves the machine in "Finished", and
// DONE is sent only when the dialog reports that it is hidden.
TEST(TutorialActionsTest, HidingOnExitWaitsForTheBoxBeforeTheFinishEvent) {
    ActionsRig rig;
    const auto machine = rig.Run(Act("ShowTutorialDialog", R"("MessageKey": "K", "HideOnExit": true,
                                                              "UnlockInputOnExit": true, "FinishEvent": "DONE")"));
    rig.dialog->dismissed();
    EXPECT_EQ(ActionsRig::StateOf(machine), "Finished");
    // The hidden callback is checked after the dismissal and before it is called, as calling an
    // empty std::function would throw.
    ASSERT_TRUE(rig.dialog->hidden);
    rig.dialog->hidden();
    EXPECT_EQ(ActionsRig::StateOf(machine), "Done");
}

TEST(TutorialActionsTest, ColliderActionsSwitchTheNamedTutorialCollidersAndLogMissingNames) {
    ActionsRig rig;
    // Kept in the order of the names below: index 0 is the chair's collider, index 1 the door's.
    std::vector<platform::Ref<platform::physics::Collider>> colliders;
    for (const char* name : {"ChairCollider", "DoorCollider"}) {
        auto object = rig.scene.Object(name);
        colliders.push_back(object->AddComponent<platform::physics::BoxCollider>());
        object->AddComponent<salon::game::tutorials::TutorialCollider>();
    }
    // This object has a collider but no TutorialCollider, which gives the last check an object
    // that is found by name and still refused.
    rig.scene.Object("Plain")->AddComponent<platform::physics::BoxCollider>();
    rig.Run(Act("DisableAllTutorialColliders"));
    EXPECT_FALSE(colliders[0]->enabled());
    EXPECT_FALSE(colliders[1]->enabled());
    rig.Run(Act("EnableTutorialCollider", R"("name": "DoorCollider")"));
    EXPECT_FALSE(colliders[0]->enabled());
    EXPECT_TRUE(colliders[1]->enabled());

    // Capturing starts before the runs whose messages are checked. Both failing lookups log and
    // then finish normally, so a wrong name in a tutorial does not stop its machine.
    platform::LogCapture log;
    EXPECT_EQ(ActionsRig::StateOf(rig.Run(Act("EnableTutorialCollider", R"("name": "Nowhere")"))),
              "Finished");
    EXPECT_TRUE(log.Contains("#Tutorial# Unable to find object with name Nowhere"));
    EXPECT_EQ(ActionsRig::StateOf(rig.Run(Act("DisableTutorialCollider", R"("name": "Plain")"))), "Finished");
    EXPECT_TRUE(log.Contains("#Tutorial# The object Plain has no tutorial collider"));
}

// An unknown zone id gives a log message and no camera call at all, neither zoom nor centering,
// and the action still finishes.
TEST(TutorialActionsTest, TheCameraOnAZoneThatIsNotASalonZoneIsLoggedAndTheMachineGoesOn) {
    ActionsRig rig;
    platform::LogCapture log;
    EXPECT_EQ(ActionsRig::StateOf(rig.Run(Act("TutorialLockCameraOnZone", R"("ZoneId": "nowhere")"))),
              "Finished");
    EXPECT_TRUE(log.Contains("#Tutorial# LockCameraOnZone: nowhere is not a salon zone"));
    EXPECT_TRUE(rig.calls->empty());
}

// A new game's INTRO, as authored, under scripted taps and gameplay events; its progress saved half-way
// through survives a restart.
TEST(AuthoredIntroTutorialTest, RunsStartToFinishUnderScriptedTapsAndItsProgressSurvivesARestart) {
    ActionsRig rig(4);
    // The two zones the world pointer is expected over. The carpet has no zoom point and lies at x
    // 0, the chair is pointed at through its zoom point at x 5.
    rig.Zone("B_CHAIR_CUT_1", "B_CHAIR_CUT_1", {4, 0, 0}, true);
    rig.Zone("B_RECEPTION_CARPET", "B_RECEPTION_CARPET", {0, 0, 0}, false);
    auto colliderObject = rig.scene.Object("TutorialCollider_Chair");
    auto collider = colliderObject->AddComponent<platform::physics::BoxCollider>();
    // Switched off beforehand, so that finding it enabled in "Chair" proves the tutorial did it.
    collider->SetEnabled(false);
    colliderObject->AddComponent<salon::game::tutorials::TutorialCollider>();
    const auto& gate = *rig.gate.gate;
    // Picks the pointer entries out of the shared list, showing as well as hiding, so that the
    // dialog, lock and camera calls in between need not be spelled out.
    const auto pointerCalls = [&rig] {
        std::vector<std::string> pointed;
        for (const auto& call : *rig.calls)
            if (call.find("pointer") != std::string::npos) pointed.push_back(call);
        return pointed;
    };

    // The service has to have INTRO running before its machine is started, since the end of the
    // test checks that the machine finishes that run.
    rig.gate.service->StartTutorial("INTRO");
    const auto fsm = rig.RunFile("fsm/Tutorials/INTRO.json");
    ASSERT_TRUE(fsm);
    EXPECT_EQ(ActionsRig::StateOf(fsm), "Welcome");
    EXPECT_TRUE(gate.IsLockedByTutorial(eTutorialLock::TIME_FLOW));
    // Firing the callback stands for a tap on the dialog. In "Welcome" and "Salon" the dismissal
    // alone moves the machine to the next state.
    rig.dialog->dismissed();
    EXPECT_EQ(ActionsRig::StateOf(fsm), "Salon");
    EXPECT_EQ(pointerCalls(), (std::vector<std::string>{"world pointer 0"})) << "over the reception's carpet";
    rig.dialog->dismissed();
    EXPECT_EQ(ActionsRig::StateOf(fsm), "Chair");
    EXPECT_EQ(pointerCalls(), (std::vector<std::string>{"world pointer 0", "world pointer 5"}))
        << "over the chair's zoom point";
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(gate.IsLockedByTutorial(eTutorialLock::TIME_FLOW));
    // In "Chair" even a dismissed and hidden dialog is not enough: the state holds until the
    // client has been attended, which the event below reports.
    rig.dialog->dismissed();
    rig.dialog->hidden();
    EXPECT_EQ(ActionsRig::StateOf(fsm), "Chair");
    fsm->SendEvent("CLIENT_ATTENDED");
    EXPECT_EQ(ActionsRig::StateOf(fsm), "Attended");
    EXPECT_EQ(pointerCalls().back(), "world pointer hidden");

    // The player leaves here: the save holds step 2 and the restarted game does not count INTRO as done.
    const auto record = rig.gate.progress->GeneratePersistentData();
    // A second rig with the same step counts plays the restarted game. Only the saved record
    // passes from one to the other, so the first rig can carry on below undisturbed.
    GateRig restarted({{"INTRO", 4}, {"STORY", 2}});
    restarted.progress->LoadPersistentData(record);
    // Two of the four steps were saved, too few to complete INTRO, so with the tutorial due again
    // the gate is able to start it.
    EXPECT_EQ(restarted.progress->GeneratePersistentData().tutorialsSteps.at("INTRO"), 2);
    EXPECT_FALSE(restarted.progress->IsCompleted("INTRO"));
    *restarted.due = {"INTRO"};
    EXPECT_TRUE(restarted.gate->TryStartAnyTutorial());

    // Back in the first game. The line is closed before the haircut event is sent, and from "Cut"
    // closing the next line leads to "End".
    rig.dialog->dismissed();
    rig.dialog->hidden();
    fsm->SendEvent("CLIENT_HAIR_CUTTED");
    EXPECT_EQ(ActionsRig::StateOf(fsm), "Cut");
    rig.dialog->dismissed();
    rig.dialog->hidden();
    EXPECT_EQ(ActionsRig::StateOf(fsm), "End");
    // The end undoes what the tutorial set up on its way: the chair's collider is off again and no
    // lock is left.
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(gate.Locks().empty());
    EXPECT_FALSE(rig.gate.service->IsAnyTutorialRunning());
    EXPECT_TRUE(rig.gate.progress->IsCompleted("INTRO"));
    // Searched for instead of compared by position, because the reward sits somewhere among the
    // many calls noted during the whole run.
    EXPECT_NE(std::ranges::find(*rig.calls, "money 500 Money Tutorial"), rig.calls->end());
    EXPECT_EQ(rig.gate.Events().back(), "Finish: Tutorial INTRO");
}

}  // namespace
