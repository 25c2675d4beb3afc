/*
 * Runs the tutorials service inside a real dependency container, with fake views, settings and
 * conditions around it. Views, controllers and the listener write to one shared journal, so an
 * expected journal checks the order of calls across all of them. The rig makes a setting and a
 * view per id, binds them, installs the module and resolves the service; a test then initializes
 * the service, sets the start and done conditions and calls it. The last tests use the progress
 * service alone, through a save and load, and check what the default installer binds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "data/JsonServiceFixture.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/tutorials/DefaultTutorialProgressService.h"
#include "modules/tutorials/TutorialsService.h"
#include "modules/wiring/TutorialInstallers.h"
#include "platform/di/DiContainer.h"

namespace modules::tutorials {
namespace {

// The calls every view and controller saw, in order.
using Journal = std::vector<std::string>;

struct FakeView : Secondary::ITutorialView {
    FakeView(std::string i, std::shared_ptr<Journal> j) : id(std::move(i)), journal(std::move(j)) {}
    std::string TutorialId() const override { return id; }
    // No state machine: gameplay events then have no target, and SetVariables on the controller is
    // still called.
    core::fsm::IFsm* Fsm() const override { return nullptr; }
    void Initialize() override { journal->push_back(id + " init"); }
    void Enable() override { journal->push_back(id + " enable"); }
    void Disable() override { journal->push_back(id + " disable"); }
    void SendEvent(std::string_view e) override { journal->push_back(id + " event " + std::string(e)); }
    void Dispose() override { journal->push_back(id + " dispose"); }
    std::string id;
    std::shared_ptr<Journal> journal;
};

// A setting kept in memory. The view may be null, and last stays at -1 until the progress service
// writes to it.
struct Setting : Secondary::ITutorialSetting {
    Setting(std::string i, int s, std::shared_ptr<FakeView> v)
        : id(std::move(i)), steps(s), view(std::move(v)) {}
    std::string Id() const override { return id; }
    int Steps() const override { return steps; }
    void SetSteps(int s) override { steps = s; }
    std::shared_ptr<Secondary::ITutorialView> View() const override { return view; }
    int LastCompletedStep() const override { return last; }
    void SetLastCompletedStep(int s) override { last = s; }
    std::string id;
    int steps;
    std::shared_ptr<FakeView> view;
    int last = -1;
};

struct Settings : Secondary::ITutorialSettingsProvider {
    std::vector<std::shared_ptr<Secondary::ITutorialSetting>> GetTutorials() const override {
        // Builds a new vector of interface pointers to the same settings. The list keeps the
        // concrete type so that tests can read last directly.
        return {list.begin(), list.end()};
    }
    std::vector<std::shared_ptr<Setting>> list;
};

struct Listener : Secondary::ITutorialEventsListener {
    explicit Listener(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void OnTutorialStepCompleted(const std::string& id, int step) override {
        journal->push_back(id + " step " + std::to_string(step));
    }
    void OnTutorialFinished(const std::string& id) override { journal->push_back(id + " finished"); }
    std::shared_ptr<Journal> journal;
};

// Conditions are set per tutorial id by the test.
struct Conditions {
    // Read with operator[], which inserts false for a missing id: a tutorial the test never
    // mentions is neither ready to start nor done.
    std::map<std::string, bool> start, done;
};

// Answers both questions from the shared conditions at each call, so a test can change them after
// the controller exists. The hooks and SetVariables only write to the journal, which shows when
// the base class calls them.
class GameTutorial : public TutorialController {
  public:
    GameTutorial(std::shared_ptr<Secondary::ITutorialView> v, std::shared_ptr<Conditions> c,
                 std::shared_ptr<Journal> j)
        : TutorialController(std::move(v)), conditions_(std::move(c)), journal_(std::move(j)) {}
    void SetVariables(core::fsm::IFsm*) override { journal_->push_back(Id() + " variables"); }
    bool ShouldStart() override { return conditions_->start[Id()]; }
    bool ShouldBeCompleted() override { return conditions_->done[Id()]; }

  protected:
    void SubscribeToEventsInternal() override { journal_->push_back(Id() + " hook"); }
    void UnSubscribeToEventsInternal() override { journal_->push_back(Id() + " unhook"); }

  private:
    std::shared_ptr<Conditions> conditions_;
    std::shared_ptr<Journal> journal_;
};

struct TutorialsRig {
    explicit TutorialsRig(std::vector<std::string> ids) {
        // Member initializers run before this body, so the journal and the settings already exist.
        // Each tutorial gets 5 steps and a view with the same id.
        for (const auto& id : ids)
            settings->list.push_back(
                std::make_shared<Setting>(id, 5, std::make_shared<FakeView>(id, journal)));
        // The cast gives the container a pointer of the interface type it is bound under; the rig
        // keeps its own pointer to the same object.
        container->Bind<Secondary::ITutorialSettingsProvider>().FromInstance(
            std::static_pointer_cast<Secondary::ITutorialSettingsProvider>(settings));
        container->Bind<Secondary::ITutorialEventsListener>().FromInstance(
            std::static_pointer_cast<Secondary::ITutorialEventsListener>(
                std::make_shared<Listener>(journal)));
        // A single instance matters here: the progress object the rig resolves below has to be the
        // one the service writes to, or the checks on completion would ask a different object.
        container->Bind<Secondary::ITutorialProgressService>()
            .FromMethod([](platform::DiContainer& c) {
                return std::make_shared<DefaultTutorialProgressService>(
                    c.Resolve<Secondary::ITutorialSettingsProvider>());
            })
            .AsSingle();
        // The lambda captures the rig by its address, so the rig must stay where it was built for
        // as long as the container can create controllers.
        container->BindFactory<TutorialController, std::string, std::shared_ptr<Secondary::ITutorialView>>()
            .FromMethod([this](platform::DiContainer& c, std::string,
                               std::shared_ptr<Secondary::ITutorialView> view) {
                auto controller = std::make_shared<GameTutorial>(view, conditions, journal);
                // The constructor hands the base class only its view, so the controller is passed
                // through the container's injection, as its base type, before it is returned.
                c.Inject(std::static_pointer_cast<TutorialController>(controller));
                return controller;
            });
        wiring::TutorialModuleInstaller installer;
        container->Install(installer);
        // The order is fixed: the rig's bindings and the installer come first, then Finalize, and
        // only then the resolves.
        container->Finalize();
        service = container->Resolve<Primary::ITutorialsService>();
        progress = container->Resolve<Secondary::ITutorialProgressService>();
    }
    ~TutorialsRig() { container->Dispose(); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<Primary::ITutorialsService> service;
    std::shared_ptr<Secondary::ITutorialProgressService> progress;
};

TEST(TutorialsService, StartsTheFirstReadyTutorialAndFinishesItIntoTheProgress) {
    TutorialsRig rig({"intro", "shop"});
    rig.settings->list.push_back(std::make_shared<Setting>("viewless", 1, nullptr));
    rig.service->Initialize();
    EXPECT_EQ(*rig.journal, (Journal{"intro init", "shop init"}))
        << "a setting without a view gets no controller";

    // "Unknown" is the answer when no tutorial is ready, so it can't serve as a real tutorial id.
    EXPECT_EQ(rig.service->FindTutorialToStart(), "Unknown");
    rig.conditions->start["shop"] = true;
    EXPECT_EQ(rig.service->FindTutorialToStart(), "shop");
    rig.conditions->start["intro"] = true;
    EXPECT_EQ(rig.service->FindTutorialToStart(), "intro") << "creation order decides";

    rig.journal->clear();
    rig.service->StartTutorial("intro");
    // An id without a controller is ignored: it adds nothing to the journal and leaves "intro"
    // running.
    rig.service->StartTutorial("nothing");
    EXPECT_TRUE(rig.service->IsAnyTutorialRunning());
    rig.service->OnGameplayEventTriggered("served");  // the view has no machine: nothing to send to
    rig.service->FinishTutorial("intro");
    EXPECT_FALSE(rig.service->IsAnyTutorialRunning());
    // At the start the controller subscribes before the view is enabled and the variables are set.
    // At the finish the view is disabled and the listener told before the controller unsubscribes.
    // There is no "intro event served" line.
    EXPECT_EQ(*rig.journal, (Journal{"intro hook", "intro enable", "intro variables", "intro disable",
                                     "intro finished", "intro unhook"}));
    EXPECT_TRUE(rig.progress->IsCompleted("intro"));
    // The start condition of "intro" is still true, but a completed tutorial is passed over, so
    // the next ready one is offered.
    EXPECT_EQ(rig.service->FindTutorialToStart(), "shop");

    rig.journal->clear();
    rig.service->Dispose();
    // Both views are disposed, including the one of "shop", which was never started.
    EXPECT_EQ(*rig.journal, (Journal{"intro dispose", "shop dispose"}));
}

TEST(TutorialsService, AReachedGoalIsNeverOfferedAndIsCompletedWithItsReport) {
    TutorialsRig rig({"intro", "shop"});
    rig.service->Initialize();
    rig.conditions->start["intro"] = true;
    rig.conditions->done["intro"] = true;
    // Both conditions hold for "intro", and being done wins: it isn't offered, and no other
    // tutorial is ready.
    EXPECT_EQ(rig.service->FindTutorialToStart(), "Unknown");
    rig.journal->clear();
    rig.service->CompleteCompletedTutorials();
    // The tutorial was never started, so no hook or unhook appears; its view is still disabled and
    // the listener still hears of the finish.
    EXPECT_EQ(*rig.journal, (Journal{"intro disable", "intro finished"}));
    EXPECT_TRUE(rig.progress->IsCompleted("intro"));
    rig.journal->clear();
    rig.service->CompleteCompletedTutorials();
    EXPECT_TRUE(rig.journal->empty()) << "a completed tutorial is finished once";
}

TEST(TutorialsService, FinishingAnotherTutorialLeavesNoCurrentOne) {
    TutorialsRig rig({"intro", "shop"});
    rig.service->Initialize();
    rig.service->StartTutorial("intro");
    // Finishing "shop" clears the running tutorial even though that is "intro". Only "shop" is
    // recorded as completed, so "intro" stays open.
    rig.service->FinishTutorial("shop");
    EXPECT_FALSE(rig.service->IsAnyTutorialRunning());
    EXPECT_TRUE(rig.progress->IsCompleted("shop"));
    EXPECT_FALSE(rig.progress->IsCompleted("intro"));
}

TEST(DefaultTutorialProgressService, ProgressRoundTripsAndMirrorsIntoTheSettings) {
    auto settings = std::make_shared<Settings>();
    settings->list.push_back(std::make_shared<Setting>("intro", 4, nullptr));
    settings->list.push_back(std::make_shared<Setting>("shop", 6, nullptr));
    DefaultTutorialProgressService progress(settings);
    progress.Complete("intro");
    // The repeated call adds no second entry, as the saved list below shows.
    progress.Complete("intro");
    progress.CompleteStep("shop", 2);
    // The later step replaces the earlier one: a tutorial has one stored step, here 3.
    progress.CompleteStep("shop", 3);
    EXPECT_EQ(progress.GeneratePersistentData().completedTutorials, std::vector<std::string>{"intro"});

    const auto json = datatest::MakeJsonSystem();
    const auto text = json->SerializeObject(progress.GeneratePersistentData());
    ASSERT_TRUE(text);
    const auto record = json->DeserializeObject<TutorialsPersistentData>(*text);
    ASSERT_TRUE(record);
    record->tutorialsSteps["gone"] = 1;  // an id without a setting stays in the progress only

    // A second service, so the completed list and the steps it reports come from the record alone.
    DefaultTutorialProgressService loaded(settings);
    loaded.LoadPersistentData(*record);
    EXPECT_EQ(settings->list[0]->last, 4) << "a completed tutorial reads its step count";
    EXPECT_EQ(settings->list[1]->last, 3);
    EXPECT_TRUE(loaded.IsCompleted("intro"));
    const auto again = loaded.GeneratePersistentData();
    EXPECT_EQ(again.completedTutorials, std::vector<std::string>{"intro"});
    // The step of "gone" is saved again although no setting has that id, so loading and saving
    // loses nothing.
    EXPECT_EQ(again.tutorialsSteps, (std::map<std::string, int>{{"gone", 1}, {"shop", 3}}));

    loaded.Complete("shop");
    EXPECT_FALSE(loaded.GeneratePersistentData().tutorialsSteps.contains("shop"))
        << "completing drops the step";
}

TEST(DefaultTutorialGameInstaller, BindsTheDefaultsAndTheService) {
    platform::DiContainer container;
    // Only the settings and the controller factory are bound by hand; the listener, the progress
    // service and the tutorials service have to come from the installer.
    container.Bind<Secondary::ITutorialSettingsProvider>().FromInstance(
        std::static_pointer_cast<Secondary::ITutorialSettingsProvider>(std::make_shared<Settings>()));
    // The factory is given no creation method. That is enough here, because the settings are empty
    // and no controller has to be made.
    container.BindFactory<TutorialController, std::string, std::shared_ptr<Secondary::ITutorialView>>();
    wiring::DefaultTutorialGameInstaller installer;
    container.Install(installer);
    container.Finalize();
    EXPECT_TRUE(container.Resolve<Primary::ITutorialsService>());
    EXPECT_TRUE(container.Resolve<Secondary::ITutorialEventsListener>());
    EXPECT_TRUE(container.Resolve<Secondary::ITutorialProgressService>());
    container.Dispose();
}

}  // namespace
}  // namespace modules::tutorials
