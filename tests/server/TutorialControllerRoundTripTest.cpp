// The framework tutorial controller over the client's signed call engine against the local server: its
// progress entries, the state it resumes in, step tracking, the input filter and skipping.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "core/ui/FilteredInputModule.h"
#include "data/account/UserModel.h"
#include "data/calls/CallProgressSet.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/server/CallTestRig.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "modules/coretutorial/TaskInitTutorial.h"
#include "modules/coretutorial/TutorialActions.h"
#include "modules/coretutorial/TutorialController.h"
#include "modules/wiring/CoreTutorialComponents.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

using servertest::Json;
using servertest::ServerRig;

namespace {

using core::analytics_events::DesignEvent;
using core::analytics_events::TutorialCompletionEvent;
using modules::coretutorial::TutorialController;

// The level that marks a tutorial as completed. It is final: once an entry holds it, `SetProgress`
// accepts neither the same level nor a higher one.
constexpr int kDone = TutorialController::COMPLETED_PROGRESS_LEVEL;

// A step that resumes, recording its skips.
class ResumingStep final : public modules::coretutorial::ResumableTutorialStep {
  public:
    // Keeps a reference, not a copy, so that all steps of one client write to the same list; the
    // list has to outlive any step that may still be skipped.
    explicit ResumingStep(std::vector<int>& skipped) : skipped_(skipped) {}
    // Always true, unlike the base step, which never resumes. That makes the step number alone
    // decide where a machine of these steps starts.
    bool ShouldResume() override { return true; }
    // Stores the step's own number in the order the skips are made.
    void SkipTutorialStep() override { skipped_.push_back(tutorialStep.Value()); }

  private:
    std::vector<int>& skipped_;
};

// A registered account and one tutorial "intro" whose machine the test authors.
struct TutorialClient {
    explicit TutorialClient(ServerRig& rig) : server(rig), call(servertest::SignedClientOptions(rig)) {
        // Registers with a plain request to the server and takes the id and the session out of the
        // reply; both must be in place before the first signed call goes out.
        const Json registration = server.Post("User/Register", Json{{"device", "Test Device"}});
        account = {registration["player"]["id_user"].get<std::string>(),
                   registration["session"].get<std::string>()};
        call.serverSettings->set_session(account.session);
        user->id_user = account.id;

        // All action types have to be known to the library before `Tutorial` reads a machine that
        // names them, so the registrations come first.
        platform::fsm::actions::RegisterStockActions(library->Actions());
        platform::ComponentRegistry components;
        // The call fills two registries. Only the actions are used afterwards; the component
        // registry is a local, because the tests add their components to objects directly.
        modules::wiring::RegisterCoreTutorialComponents(components, library->Actions());
        // Each use of the name in a machine gets a step of its own, but all of them report to this
        // client's `skipped`.
        library->Actions().Register("ResumingStep",
                                    [this] { return std::make_shared<ResumingStep>(skipped); });

        // A real component on an object of the engine's world, bound below as an instance, so the
        // filter actions and the test work on the same module.
        input = call.engine.world()
                    .CreateGameObject("EventSystem")
                    ->AddComponent<core::ui::FilteredInputModule>();
        auto& c = *scene;
        c.Bind<data::account::UserModel>().FromInstance(user);
        c.BindInterfacesAndSelfTo<data::gamedata::TemplateGameDynamicModel,
                                  data::gamedata::IGameDynamicModel>()
            .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameDynamicModel,
                                                    data::gamedata::IGameDynamicModel>)
            .AsSingle();
        c.Bind<data::calls::CallProgressSet::Factory>().AsSingle().NonLazy();
        // Bound under the interface the controller asks for, while `analytics` keeps the concrete
        // type, whose `EventsOf` the tests need for reading events back.
        c.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<core::analytics_events::IAnalyticsProvider>(analytics));
        c.Bind<core::ui::FilteredInputModule>().FromInstance(input);
        c.Finalize();
        dynamicData = c.Resolve<data::gamedata::TemplateGameDynamicModel>();
        // Uploads are counted from the engine's log: a line ending in "Progress/Set" is one sent
        // progress call. Subscribing after the container is ready keeps set-up lines out of both
        // records.
        sink = platform::Log::Subscribe([this](platform::LogType, const std::string& line) {
            if (line.ends_with("Progress/Set")) ++uploads;
            if (line.starts_with("#Tutorial#")) tutorialLines.push_back(line);
        });
    }
    // Runs before the members go, so the scene is disposed while the rig, the input module and the
    // analytics it refers to are still there.
    ~TutorialClient() { scene->Dispose(); }

    // The tutorial object with a machine of these states (the machine file's "states" array).
    platform::Ref<TutorialController> Tutorial(const std::string& states) {
        auto object = call.engine.world().CreateGameObject("Tutorial");
        // The caller passes only the array of states, which is wrapped here into the object a
        // machine file would hold. Text that isn't valid JSON throws in `parse`, before a
        // component is added.
        auto machine = object->AddComponent<platform::fsm::MachineComponent>(
            library, library->Read(Json::parse(R"({"states": )" + states + "}"), "tutorial"));
        auto tutorial = object->AddComponent<TutorialController>();
        tutorial->fsm = machine;
        // Every tutorial of a client starts out with the same id, so they share the entries
        // "tutorial_intro" and "tutorial_track_intro". Progress made through one is seen by the
        // next, unless a test changes the id.
        tutorial->tutorialId = "intro";
        // The component was made by `AddComponent` and not by the container, so its dependencies
        // have to be injected by hand before `Enable` or `SetProgress` is used.
        scene->Inject(tutorial);
        // One counter for all tutorials of the client, so tests with several compare it with an
        // earlier value or know that none has finished yet.
        tutorial->finishCallback = [this] { ++finished; };
        return tutorial;
    }

    bool Until(const std::function<bool()>& done) {
        return servertest::Pump([this] { call.Frame(); }, done);
    }
    bool UntilLevel(const std::string& entry, int level) {
        // Reads the local entry, which changes only when the reply is applied. Reaching the level
        // therefore means that the server has answered, not just that the call was sent.
        return Until([&] { return dynamicData->GetProgressLevel(entry) == level; });
    }
    // A few frames for anything sent to reach the engine's log.
    void Settle() { call.Frame(3); }

    // Cast to int so that tests can compare it with plain literals and with earlier counts.
    [[nodiscard]] int Completions() const {
        return static_cast<int>(analytics->EventsOf<TutorialCompletionEvent>().size());
    }
    [[nodiscard]] std::vector<std::string> StepEvents() const {
        std::vector<std::string> names;
        for (const auto* event : analytics->EventsOf<DesignEvent>())
            names.push_back(event->Name.value_or(""));
        return names;
    }
    [[nodiscard]] std::string ActiveState(const platform::Ref<TutorialController>& tutorial) const {
        const auto* machine = tutorial->fsm->GetMachine();
        // A missing machine and a stopped one both give an empty string, which is how the tests
        // recognise a tutorial that has been turned off.
        return machine && machine->IsRunning() ? machine->ActiveStateName() : std::string();
    }

    ServerRig& server;
    ServerRig::Account account;
    calltest::Rig call;
    std::shared_ptr<platform::fsm::MachineLibrary> library =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::vector<int> skipped;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    platform::Ref<core::ui::FilteredInputModule> input;
    // Takes the rig's container as a raw parent pointer, so it has to be declared after `call` and
    // is destroyed before it.
    std::shared_ptr<platform::DiContainer> scene =
        std::make_shared<platform::DiContainer>(call.container.get());
    std::shared_ptr<data::gamedata::TemplateGameDynamicModel> dynamicData;
    platform::Subscription sink;
    int uploads = 0;
    int finished = 0;
    std::vector<std::string> tutorialLines;
};

struct TutorialRoundTrip : ::testing::Test {
    // A fatal failure in `SetUp` keeps googletest from running the test body, so no test goes on
    // against a server that didn't start.
    void SetUp() override { ASSERT_TRUE(rig.Started()) << rig.Server().Error(); }
    ServerRig rig;
};

TEST_F(TutorialRoundTrip, SetProgressRefusesLowerLevelsAndAnythingOnceCompleted) {
    TutorialClient client(rig);
    const auto tutorial = client.Tutorial(R"([{"name": "Only"}])");
    // With no entry stored yet the progress reads -1, so even level 0 would count as an advance.
    EXPECT_EQ(tutorial->GetProgress(), -1);

    ASSERT_TRUE(tutorial->SetProgress(7));
    EXPECT_EQ(tutorial->GetProgress(), -1) << "the local entry waits for the reply";
    ASSERT_TRUE(client.UntilLevel("tutorial_intro", 7));
    // 5 is lower than the stored 7 and 7 is equal to it: a level has to be strictly higher to be
    // accepted.
    for (const int refused : {5, 7}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(tutorial->SetProgress(refused));
    }
    // Without these frames a wrongly sent call might not have reached the log yet, and the count
    // of one would prove nothing.
    client.Settle();
    EXPECT_EQ(client.uploads, 1) << "refused levels send nothing";

    ASSERT_TRUE(tutorial->SetProgress(kDone));
    ASSERT_TRUE(client.UntilLevel("tutorial_intro", kDone));
    EXPECT_TRUE(tutorial->IsTutorialCompleted());
    EXPECT_FALSE(tutorial->CanBeEnabled());
    EXPECT_FALSE(tutorial->SetProgress(kDone));
    // Higher than the stored level, yet refused: completion outranks the rule that higher levels
    // pass.
    EXPECT_FALSE(tutorial->SetProgress(kDone + 1));

    // The server keeps the entry: the next login brings it back.
    const Json login = rig.Post("User/Login", Json{{"id_user", client.account.id}});
    // Read from the raw login reply, so it shows what the server stored and not the client's local
    // copy.
    EXPECT_EQ(login["dynamicData"]["progress"]["tutorial_intro"]["currentLevel"], kDone);
}

TEST_F(TutorialRoundTrip, EnableStartsInTheStateOfTheResumableStepAndFinishesFromTheFinishAction) {
    // `start` is the state expected to be active after `Enable`, given the machine in `states`.
    struct Case {
        const char* name;
        const char* states;
        const char* start;
    };
    // States are weighed in order, and a later one that qualifies replaces the earlier choice. In
    // the second case D's 2 is not below C's 1, so C stays. In the third, B's 2 and 3 are both
    // below A's 4, so B wins; had 3 been measured against B's own 2, B would have been dropped.
    const Case cases[] = {
        // Base steps never resume: only states without actions qualify, the last one wins.
        {"base steps", R"([{"name": "S1", "actions": [{"type": "ResumableTutorialStep"}]}, {"name": "E1"},
            {"name": "S2", "actions": [{"type": "ResumableTutorialStep"}]}, {"name": "E2"},
            {"name": "S3", "actions": [{"type": "ResumableTutorialStep"}]}])",
         "E2"},
        // 3 qualifies, 5 is not earlier than 3, 1 is.
        {"resuming steps",
         R"([{"name": "A", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 3}}]},
            {"name": "B", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 5}}]},
            {"name": "C", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 1}}]},
            {"name": "D", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 2}}]}])",
         "C"},
        // A state's later step is weighed against the steps before the state, not its own first one.
        {"two steps in a state",
         R"([{"name": "A", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 4}}]},
            {"name": "B", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 2}},
                                      {"type": "ResumingStep", "params": {"tutorialStep": 3}}]}])",
         "B"},
    };
    TutorialClient client(rig);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tutorial = client.Tutorial(c.states);
        tutorial->Enable();
        EXPECT_TRUE(tutorial->isRunning());
        EXPECT_EQ(client.ActiveState(tutorial), c.start);
        EXPECT_TRUE(client.user->isTutorialRunning);
        EXPECT_EQ(client.user->currentTutorialId, "intro");
        // Turned off before the next case, because all of them share one user model and its
        // running flag. Disabling is not finishing: no callback runs, which the count of one
        // further down relies on.
        tutorial->Disable();
        EXPECT_FALSE(client.user->isTutorialRunning);
        EXPECT_EQ(client.ActiveState(tutorial), "");
    }

    const auto tutorial = client.Tutorial(R"([{"name": "Wait", "transitions": {"NEXT": "Done"}},
        {"name": "Done", "actions": [{"type": "Core.Tutorial.FinishTutorial"}]}])");
    tutorial->Enable();
    ASSERT_EQ(client.ActiveState(tutorial), "Wait");
    // The event moves the machine to "Done", whose action finishes the tutorial; the test never
    // calls the controller to end it.
    tutorial->fsm->SendEvent("NEXT");
    client.Settle();
    EXPECT_EQ(client.finished, 1);
    EXPECT_FALSE(tutorial->isRunning());
    // Finishing also disables the machine component, so no further event can move it.
    EXPECT_FALSE(tutorial->fsm->enabled());
    EXPECT_FALSE(client.user->isTutorialRunning);
    // The id is cleared along with the flag, so nothing is left that names a finished tutorial as
    // current.
    EXPECT_FALSE(client.user->currentTutorialId);
    EXPECT_EQ(client.Completions(), 1);
}

TEST_F(TutorialRoundTrip, AMachineWithNoQualifyingStateCompletesAtOnceAndReportsItOnce) {
    TutorialClient client(rig);
    const auto tutorial =
        client.Tutorial(R"([{"name": "S", "actions": [{"type": "ResumableTutorialStep"}]}])");
    // The only state holds a base step, which never resumes, and no state is free of actions. With
    // nowhere to start, `Enable` treats the tutorial as completed and runs the callback before it
    // returns.
    tutorial->Enable();
    EXPECT_FALSE(tutorial->isRunning());
    EXPECT_EQ(client.finished, 1);
    EXPECT_EQ(client.Completions(), 1);
    // The second `Enable` must come after the reply: until then the local entry is not at the
    // completed level, and the tutorial wouldn't count as already completed.
    ASSERT_TRUE(client.UntilLevel("tutorial_intro", kDone));

    tutorial->Enable();
    client.Settle();
    EXPECT_EQ(client.finished, 2) << "the finish callback runs every time";
    EXPECT_EQ(client.Completions(), 1) << "already completed: nothing sent, nothing reported";
    EXPECT_EQ(client.uploads, 1);
}

TEST_F(TutorialRoundTrip, TrackTutorialStepReportsEachStepSinceTheLastTrackedOnce) {
    TutorialClient client(rig);
    const auto tutorial = client.Tutorial(R"([{"name": "Start", "transitions": {"GO": "Track"}},
        {"name": "Track", "actions": [{"type": "Core.Tutorial.TrackTutorialStep", "params": {"tutorialStep": 5}}],
         "transitions": {"BACK": "Start"}}])");
    // Tracking has an entry of its own, separate from the progress that decides on completion.
    // Starting it at 2 makes the next tracked range begin at 3.
    ASSERT_TRUE(tutorial->SetTrackingProgress(2));
    ASSERT_TRUE(client.UntilLevel("tutorial_track_intro", 2));

    tutorial->Enable();
    ASSERT_EQ(client.ActiveState(tutorial), "Start");
    tutorial->fsm->SendEvent("GO");
    // From the last tracked step 2 to the action's step 5, the missing ones are filled in: 3, 4,
    // 5. They are reported as the state is entered, without waiting for a frame or a reply.
    EXPECT_EQ(client.StepEvents(), (std::vector<std::string>{"3", "4", "5"}));
    const auto* last = client.analytics->EventsOf<DesignEvent>().back();
    EXPECT_EQ(last->Categories, (std::vector<std::string>{"Tutorial", "intro"}));
    EXPECT_FALSE(last->Parameters);
    // The local entry has to reach 5 before the state is entered again, since it is what tells the
    // action that step 5 has been tracked.
    ASSERT_TRUE(client.UntilLevel("tutorial_track_intro", 5));

    // Goes back and enters "Track" a second time; with 5 already tracked there is no step left to
    // report.
    tutorial->fsm->SendEvent("BACK");
    tutorial->fsm->SendEvent("GO");
    client.Settle();
    EXPECT_EQ(client.StepEvents().size(), 3u);
    // One upload for the 2 set at the start and one for the 5: the three reported steps share a
    // single call.
    EXPECT_EQ(client.uploads, 2);
}

TEST_F(TutorialRoundTrip, FilterInputTurnsTouchesIntoMachineEventsUntilUnfiltered) {
    TutorialClient client(rig);
    const auto tutorial = client.Tutorial(R"([{"name": "Start", "transitions": {"GO": "Filter"}},
        {"name": "Filter", "actions": [{"type": "Core.Tutorial.FilterInput"}],
         "transitions": {"OnTouchHandled": "Handled", "OnTouchUnhandled": "Missed"}},
        {"name": "Missed", "transitions": {"GO": "Filter"}},
        {"name": "Handled", "actions": [{"type": "Core.Tutorial.UnfilterInput"}]}])");
    // The filter is not on yet: "Start" has no actions, and only the GO event enters the state
    // that sets it.
    tutorial->Enable();
    tutorial->fsm->SendEvent("GO");
    EXPECT_EQ(client.input->clickableObject, std::string("fdsagdfhgfdhdgasd"))
        << "unset: a name no object bears";
    ASSERT_TRUE(client.input->onTouchUnhandled);
    // Calling the handler directly plays the part of a touch outside the allowed object. The
    // action turns it into the event "OnTouchUnhandled", which leads to "Missed".
    client.input->onTouchUnhandled();
    EXPECT_EQ(client.ActiveState(tutorial), "Missed");
    // Entering "Filter" again sets the filter up anew, so the other outcome can be tried on the
    // same machine.
    tutorial->fsm->SendEvent("GO");
    client.input->onTouchHandled();
    EXPECT_EQ(client.ActiveState(tutorial), "Handled");
    // "Handled" runs the unfilter action on entry, which clears the object name and both handlers,
    // leaving the module as unrestricted as it was before.
    EXPECT_FALSE(client.input->clickableObject);
    EXPECT_FALSE(client.input->onTouchHandled);
    EXPECT_FALSE(client.input->onTouchUnhandled);
}

TEST_F(TutorialRoundTrip, SkipWithoutAStepOrAReachedFinishActionLogsOnceAndChangesNothing) {
    struct Case {
        const char* name;
        const char* states;
    };
    // The first machine has no state to start in, so `Enable` completes it at once; the other two
    // wait in "S". Each lacks something skipping needs: a step that resumes, a finish action, or a
    // finish action that has been entered.
    const Case cases[] = {
        {"no resumable step", R"([{"name": "S", "actions": [{"type": "ResumableTutorialStep"}]},
            {"name": "Done", "actions": [{"type": "Core.Tutorial.FinishTutorial"}]}])"},
        {"no finish action",
         R"([{"name": "S", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 1}}]}])"},
        {"finish action never entered",
         R"([{"name": "S", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 1}}]},
            {"name": "Done", "actions": [{"type": "Core.Tutorial.FinishTutorial"}]}])"},
    };
    TutorialClient client(rig);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tutorial = client.Tutorial(c.states);
        tutorial->Enable();
        // Whatever `Enable` logged is dropped, so the single line expected below can come only
        // from the skip.
        client.tutorialLines.clear();
        client.skipped.clear();
        // False for the first case and true for the other two, so the state is compared with its
        // value before the skip and not with a fixed one.
        const bool wasRunning = tutorial->isRunning();
        const int finishedBefore = client.finished;
        const int completionsBefore = client.Completions();
        tutorial->SkipTutorial();
        EXPECT_EQ(client.tutorialLines.size(), 1u);
        EXPECT_TRUE(client.skipped.empty());
        EXPECT_EQ(client.finished, finishedBefore);
        EXPECT_EQ(client.Completions(), completionsBefore);
        EXPECT_EQ(tutorial->isRunning(), wasRunning);
        // Stops the machines that are still waiting in "S", so the next case begins with no
        // tutorial running.
        tutorial->Disable();
    }
}

TEST_F(TutorialRoundTrip, SkipFromAReachedFinishActionSkipsTheLaterStepsAndFinishes) {
    TutorialClient client(rig);
    const auto tutorial = client.Tutorial(R"([
        {"name": "A", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 4}}]},
        {"name": "B", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 2}}]},
        {"name": "C", "actions": [{"type": "ResumingStep", "params": {"tutorialStep": 1}}]},
        {"name": "Done", "actions": [{"type": "Core.Tutorial.FinishTutorial"},
                                     {"type": "ResumingStep", "params": {"tutorialStep": 9}}]}])");
    // Started without Enable, no finish handler stops the machine: the finish action stays entered.
    ASSERT_TRUE(tutorial->fsm->StartInState("Done"));
    // Entering "Done" ran the finish action, which reports a completion by itself, even though the
    // controller was never enabled.
    ASSERT_EQ(client.Completions(), 1);
    // Set by hand because `Enable`, which would normally set it, was not called; otherwise the
    // check that skipping clears it would pass without proving anything.
    client.user->isTutorialRunning = true;
    tutorial->SkipTutorial();
    // Sorted because only the set of skipped steps matters here, not the order in which the
    // controller visits them.
    std::ranges::sort(client.skipped);
    // The 9 belongs to the finish state itself, so a step placed beside the finish action is
    // skipped as well.
    EXPECT_EQ(client.skipped, (std::vector<int>{1, 2, 4, 9})) << "every step from the earliest (1) on";
    // Up from 1 to 2. No frame has run since the first completion, so its reply has not landed and
    // the tutorial doesn't count as completed yet.
    EXPECT_EQ(client.Completions(), 2);
    EXPECT_FALSE(client.user->isTutorialRunning);
    // A skip that works logs no "#Tutorial#" line; such a line marks one that was turned down.
    EXPECT_TRUE(client.tutorialLines.empty());
}

TEST_F(TutorialRoundTrip, TheStartUpTaskCompletesWhenItsTutorialFinishesAndTheStopTaskEndsIt) {
    TutorialClient client(rig);
    const auto tutorial = client.Tutorial(R"([{"name": "Wait", "transitions": {"NEXT": "Done"}},
        {"name": "Done", "actions": [{"type": "Core.Tutorial.FinishTutorial"}]}])");
    auto tasks = client.call.engine.world().CreateGameObject("Tasks");
    const auto init = tasks->AddComponent<modules::coretutorial::TaskInitTutorial>();
    // The task starts the tutorial it is given, so the reference has to be set before `DoStart`.
    init->tutorial = tutorial;
    init->DoStart();
    EXPECT_TRUE(tutorial->isRunning());
    // Starting the tutorial doesn't complete the task; it stays open until the tutorial finishes.
    EXPECT_FALSE(init->IsCompleted());
    tutorial->fsm->SendEvent("NEXT");
    client.Settle();
    EXPECT_TRUE(init->IsCompleted());

    // Once completed on the server, the task completes at once and the tutorial stays off.
    ASSERT_TRUE(tutorial->SetProgress(kDone));
    // The task judges completion by the local entry, so the reply has to land first. That the
    // level above was still accepted shows that the entry had not reached it through the finish
    // action.
    ASSERT_TRUE(client.UntilLevel("tutorial_intro", kDone));
    // A new task is needed, since the first one is already completed and would prove nothing about
    // a fresh start.
    const auto again = tasks->AddComponent<modules::coretutorial::TaskInitTutorial>();
    again->tutorial = tutorial;
    again->DoStart();
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_FALSE(tutorial->isRunning());

    const auto other = client.Tutorial(R"([{"name": "Wait"}])");
    // "intro" is completed by now, and a tutorial under that id would not start. A new id gives
    // this one an empty entry of its own; it is changed before `DoStart`, which is the first to
    // use it.
    other->tutorialId = "second";
    const auto running = tasks->AddComponent<modules::coretutorial::TaskInitTutorial>();
    running->tutorial = other;
    running->DoStart();
    ASSERT_TRUE(other->isRunning());
    // The stop task is given no tutorial, yet it has to end the one that is running.
    tasks->AddComponent<modules::coretutorial::TaskStopAllTutorials>()->DoStart();
    EXPECT_FALSE(other->isRunning());
    // Stopping turns off the machine component too, as finishing does, and the user model no
    // longer reports a running tutorial.
    EXPECT_FALSE(other->fsm->enabled());
    EXPECT_FALSE(client.user->isTutorialRunning);
}

}  // namespace
