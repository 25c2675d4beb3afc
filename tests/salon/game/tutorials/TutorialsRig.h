#pragma once

// The tutorial module over scripted controllers, the game's gate and progress over a settings list, and
// fakes of the services the tutorial actions drive, each writing its calls into one shared log.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/DesignEvent.h"
#include "modules/tutorials/TutorialsService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/game/tutorials/VeskoTutorialAnalyticsService.h"
#include "salon/game/tutorials/VeskoTutorialProgressService.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/input/IInputService.h"

namespace tutorialstest {

namespace ts = modules::tutorials::Secondary;
using Calls = std::shared_ptr<std::vector<std::string>>;

// Keeps the step count and the last completed step in plain fields, so a test can preset them or
// read what the code under test wrote.
struct Setting : ts::ITutorialSetting {
    Setting(std::string id_, int steps_, std::shared_ptr<ts::ITutorialView> view_ = nullptr)
        : id(std::move(id_)), steps(steps_), view(std::move(view_)) {}
    std::string Id() const override { return id; }
    int Steps() const override { return steps; }
    void SetSteps(int value) override { steps = value; }
    std::shared_ptr<ts::ITutorialView> View() const override { return view; }
    int LastCompletedStep() const override { return last; }
    void SetLastCompletedStep(int step) override { last = step; }
    std::string id;
    int steps;
    std::shared_ptr<ts::ITutorialView> view;
    int last = 0;
};

struct Settings : ts::ITutorialSettingsProvider {
    std::vector<std::shared_ptr<ts::ITutorialSetting>> list;
    // The vector is copied but its entries are shared, so a step written through a returned
    // setting is visible in the list as well.
    std::vector<std::shared_ptr<ts::ITutorialSetting>> GetTutorials() const override { return list; }
};

// Only Enable and SendEvent leave a trace, such as "enable INTRO" and "INTRO <- " followed by the
// event name. There is no state machine behind the view: Fsm returns null, so a controller used
// with it must not dereference that pointer.
struct View : ts::ITutorialView {
    View(std::string id_, Calls calls_) : id(std::move(id_)), calls(std::move(calls_)) {}
    std::string TutorialId() const override { return id; }
    core::fsm::IFsm* Fsm() const override { return nullptr; }
    void Initialize() override {}
    void Enable() override { calls->push_back("enable " + id); }
    void Disable() override {}
    void SendEvent(std::string_view name) override { calls->push_back(id + " <- " + std::string(name)); }
    void Dispose() override {}
    std::string id;
    Calls calls;
};

// Due (ShouldStart) when its id is in the shared set.
struct Scripted : modules::tutorials::TutorialController {
    Scripted(std::shared_ptr<ts::ITutorialView> view_, std::shared_ptr<std::vector<std::string>> due_)
        : TutorialController(std::move(view_)), due(std::move(due_)) {}
    void SetVariables(core::fsm::IFsm*) override {}
    // The list is searched anew on each call, so a test can add or remove an id after the
    // controllers exist.
    bool ShouldStart() override { return std::ranges::find(*due, Id()) != due->end(); }
    // The controller never asks to be completed, so a tutorial does not end through this
    // condition.
    bool ShouldBeCompleted() override { return false; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    std::shared_ptr<std::vector<std::string>> due;
};

// The module, the game's progress and analytics, and the gate over the given tutorial ids and steps.
struct GateRig {
    Calls calls = std::make_shared<std::vector<std::string>>();
    // Shared with every controller the factory makes; it holds the ids that are due, not a record
    // of calls.
    std::shared_ptr<std::vector<std::string>> due = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<salon::game::tutorials::VeskoTutorialProgressService> progress;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<modules::tutorials::TutorialsService> service;
    // The gate reads both flags through callbacks, so changing them after construction takes
    // effect at its next query. By default the player is on the main menu and no cut-scene plays.
    bool onMainMenu = true;
    bool cutScene = false;
    std::shared_ptr<salon::game::tutorials::VeskoTutorialsHelper> gate;

    // Takes pairs of tutorial id and step count. The factory and the gate's callbacks capture this
    // rig's address, so the rig must stay where it was built and outlive their use; do not copy or
    // move it.
    explicit GateRig(const std::vector<std::pair<std::string, int>>& tutorials) {
        for (const auto& [id, steps] : tutorials)
            settings->list.push_back(std::make_shared<Setting>(id, steps, std::make_shared<View>(id, calls)));
        progress = std::make_shared<salon::game::tutorials::VeskoTutorialProgressService>(
            settings, std::make_shared<salon::game::tutorials::VeskoTutorialAnalyticsService>(analytics));
        // Progress is bound before the container is finalized, since the controllers are injected
        // from this container when the factory makes them.
        container->Bind<ts::ITutorialProgressService>().FromInstance(
            std::shared_ptr<ts::ITutorialProgressService>(progress));
        container
            ->BindFactory<modules::tutorials::TutorialController, std::string,
                          std::shared_ptr<ts::ITutorialView>>()
            .FromMethod(
                [this](platform::DiContainer& c, std::string, std::shared_ptr<ts::ITutorialView> view) {
                    // The id argument is left unused because the view already carries it. The
                    // controller is created by hand here, so it is injected here too before the
                    // service receives it.
                    auto controller = std::make_shared<Scripted>(view, due);
                    controller->Inject(c);
                    return controller;
                });
        container->Finalize();
        service = std::make_shared<modules::tutorials::TutorialsService>(
            settings, container->Resolve<modules::tutorials::TutorialControllerFactory>());
        // The service is initialized before the gate is built on it, so the gate starts with a
        // service that is ready.
        service->Initialize();
        gate = std::make_shared<salon::game::tutorials::VeskoTutorialsHelper>(
            salon::game::tutorials::VeskoTutorialsHelper::Ports{
                .tutorialService = service,
                .isOnMainMenu = [this] { return onMainMenu; },
                .isAnyCutScenePlaying = [this] { return cutScene; }});
    }

    // The design events as "name: category/category/...".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto* event : analytics->EventsOf<core::analytics_events::DesignEvent>()) {
            // A name "T" with the categories "a" and "b" becomes "T: a b". A missing name leaves
            // the text before the colon empty, and missing categories leave just "T:".
            std::string text = event->Name.value_or("") + ":";
            for (const auto& category : event->Categories.value_or(std::vector<std::string>{}))
                text += " " + category;
            out.push_back(text);
        }
        return out;
    }
};

// Stores the callbacks without running them, so the test decides when the player dismisses a line
// or a hide finishes by calling dismissed or hidden itself. Another show or hide replaces the
// callback stored before it.
struct Dialog : salon::game::IDialogService {
    explicit Dialog(Calls calls_) : calls(std::move(calls_)) {}
    bool IsVisible() const override { return visible; }
    void ShowDialog(const salon::game::DialogData& data, std::function<void()> onDismissed) override {
        visible = true;
        // Logged as key and sheet, so the key "A" from the sheet "B" reads "dialog A@B".
        calls->push_back("dialog " + data.messageKey + "@" + data.sheet);
        dismissed = std::move(onDismissed);
    }
    void HideDialog(std::function<void()> onFinished) override {
        calls->push_back("hide dialog");
        // Visibility drops at once, while the finished callback waits for the test to call it.
        visible = false;
        hidden = std::move(onFinished);
    }
    void AllowSceneInteraction(bool allow) override { calls->push_back(allow ? "scene on" : "scene off"); }
    void Dispose() override {}
    Calls calls;
    bool visible = false;
    std::function<void()> dismissed;
    std::function<void()> hidden;
};

// Records the name given with a lock, but an unlock carries none; no lock state is kept.
struct Input : salon::rules::IInputService {
    explicit Input(Calls calls_) : calls(std::move(calls_)) {}
    void LockInput(const std::string& name) override { calls->push_back("lock input " + name); }
    void UnlockInput() override { calls->push_back("unlock input"); }
    Calls calls;
};

// Balances stay at zero while every price counts as affordable, so no action is held back for lack
// of funds. Of the changes to a balance only AddMoney is logged; spending and reputation pass
// silently.
struct Currency : salon::rules::ICurrencyService {
    explicit Currency(Calls calls_) : calls(std::move(calls_)) {}
    double MoneyAmount() const override { return 0; }
    int GemsAmount() const override { return 0; }
    int ReputationAmount() const override { return 0; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string& type, salon::rules::eCurrencyConcept concept_) override {
        // The amount is cut to a whole number to keep the text simple: 500.0 is logged as "money
        // 500", followed by the type and the concept's tag, and 12.9 would read 12.
        calls->push_back("money " + std::to_string(static_cast<int>(amount)) + " " + type + " " +
                         salon::rules::GetConceptTag(concept_));
    }
    void SpendMoney(double, const std::string&, salon::rules::eCurrencyConcept) override {}
    bool CanAffordMoneyPrice(double) const override { return true; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return true; }
    void AddReputation(int, const std::string&, salon::rules::eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return true; }
    void Save() override {}
    void Load() override {}
    Calls calls;
};

}  // namespace tutorialstest
