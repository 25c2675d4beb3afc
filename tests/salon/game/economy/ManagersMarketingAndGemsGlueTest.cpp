// The managers, marketing, timed multipliers and gems glue: the multipliers the client wallet reads, the
// scene's manager figures, and the listeners' calls into the spawner, the tutorials and the screens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/currency/PremiumCurrencyStatistic.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/wiring/PremiumCurrencyModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/economy/IProfitsMultiplierScreens.h"
#include "salon/game/economy/ManagerMultipliersService.h"
#include "salon/game/economy/ManagersView.h"
#include "salon/game/economy/MarketingEventsListenerProxy.h"
#include "salon/game/economy/MarketingStylesService.h"
#include "salon/game/economy/PremiumCurrencyEventsListener.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/ManagerGameInstaller.h"
#include "salon/game/wiring/MarketingGameInstaller.h"
#include "salon/game/wiring/PremiumCurrencyInstaller.h"
#include "salon/game/wiring/ProfitsMultiplierGameInstaller.h"
#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierController.h"
#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierEventsListener.h"
#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierStaticModelsService.h"
#include "salon/rules/managers/IVeskoManagerMultipliersService.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleModel.h"

namespace salon::game::economy {
namespace {

namespace mm = modules::managers;
using Heard = std::vector<std::string>;

// Two of the four records share the type "Profits", so the best of a type (0.5) can be told from a
// sum (0.7). The offline value has a fraction, so truncating 2.7 to 2 can be told from rounding it
// to 3.
std::shared_ptr<VeskoGameStaticModel> GameDataWithManagers() {
    auto data = std::make_shared<VeskoGameStaticModel>();
    for (const auto& [id, type, value] :
         std::vector<std::tuple<std::string, std::string, float>>{{"PROFITS_1", "Profits", 0.2f},
                                                                  {"PROFITS_2", "Profits", 0.5f},
                                                                  {"REPUTATION_1", "Reputation", 0.3f},
                                                                  {"OFFLINE_1", "Offline", 2.7f}}) {
        auto record = std::make_shared<mm::ManagerStaticModel>();
        record->id = id;
        record->type = type;
        record->value = value;
        // Keyed by the record's own id, the same string the tests later pass to HireManager.
        data->managers[id] = record;
    }
    return data;
}

// The manager services as the installer wires them, over the four records above. Both pointers
// come from one container, so a hire made through managers shows up in what multipliers returns.
struct ManagersRig {
    platform::DiContainer container;
    std::shared_ptr<mm::Primary::IManagerService> managers;
    std::shared_ptr<rules::IVeskoManagerMultipliersService> multipliers;

    ManagersRig() {
        // Bound before the services are resolved below, as the manager records the tests rely on
        // come from this data.
        container.Bind<VeskoGameStaticModel>().FromInstance(GameDataWithManagers());
        wiring::ManagerGameInstaller().InstallBindings(container);
        managers = container.Resolve<mm::Primary::IManagerService>();
        multipliers = container.Resolve<rules::IVeskoManagerMultipliersService>();
        // Run once here, so every test starts with an initialized service and nobody hired.
        managers->Initialize();
    }
};

// Reads the figures twice through the same service, before and after hiring. Totals have to follow
// the hires, while maxima are already at their full value with nobody hired because they come from
// the records.
TEST(ManagerMultipliersServiceTest, TotalsCountTheBestHiredManagerOfATypeAndMaximaTheBestRecord) {
    ManagersRig rig;
    ASSERT_TRUE(rig.managers && rig.multipliers);
    // The cast first goes down to the concrete class and then up to the module's interface, so
    // that both sides compare as the same pointer type. A second instance behind the module's
    // interface would make them differ, and another class behind the rules interface would turn
    // the left side into null.
    EXPECT_EQ(std::static_pointer_cast<mm::Secondary::IManagerMultipliersService>(
                  std::dynamic_pointer_cast<ManagerMultipliersService>(rig.multipliers)),
              rig.container.Resolve<mm::Secondary::IManagerMultipliersService>())
        << "one instance behind both interfaces";
    // Kept for the whole test: the second round of expectations reads the same object, so totals
    // worked out once and stored before the hires would fail.
    const auto& m = *rig.multipliers;

    // Nobody hired.
    EXPECT_FLOAT_EQ(m.GetTotalProfitsMultiplier(), 1.0f);
    // Without a hire, a multiplier is the neutral 1, which leaves amounts unchanged, while extra
    // time, being added rather than multiplied, is 0.
    EXPECT_FLOAT_EQ(m.GetTotalReputationMultiplier(), 1.0f);
    EXPECT_EQ(m.GetTotalExtraOfflineTime(), 0);
    EXPECT_EQ(m.GetTotalProfitsPercent(), 100);
    EXPECT_FLOAT_EQ(m.GetMaxProfitsMultiplier(), 0.5f) << "no 1 + for the profits maximum";
    // Follows the profits maximum without its base: 0.5 gives 50, where the total for the same
    // manager gives 150 further down.
    EXPECT_EQ(m.GetMaxProfitsPercent(), 50);
    EXPECT_EQ(m.GetMaxExtraOfflineTime(), 2) << "hours truncated";
    // Unlike the profits maximum, this one includes the base 1: the record's 0.3 becomes 1.3, and
    // so 130 percent below. Code that treats the two maxima alike would break one of them.
    EXPECT_FLOAT_EQ(m.GetMaxReputationMultiplier(), 1.3f);
    EXPECT_EQ(m.GetMaxReputationPercent(), 130);

    // Both profits managers are hired, so the total has to choose: 1 + 0.5 is 1.5, where a sum
    // would give 1.7.
    rig.managers->HireManager("PROFITS_1");
    rig.managers->HireManager("PROFITS_2");
    rig.managers->HireManager("REPUTATION_1");
    rig.managers->HireManager("OFFLINE_1");
    EXPECT_FLOAT_EQ(m.GetTotalProfitsMultiplier(), 1.5f) << "the best of the type, not the sum";
    EXPECT_EQ(m.GetTotalProfitsPercent(), 150);
    EXPECT_FLOAT_EQ(m.GetTotalReputationMultiplier(), 1.3f);
    EXPECT_EQ(m.GetTotalReputationPercent(), 130);
    // The total truncates just as the maximum does: 2.7 becomes 2.
    EXPECT_EQ(m.GetTotalExtraOfflineTime(), 2);

    const auto records = rig.container.Resolve<mm::Secondary::IManagerStaticModelsService>();
    EXPECT_EQ(records->GetManagerStaticModels().size(), 4u);
    // An unknown id yields null, so callers have to check the result before using it.
    EXPECT_EQ(records->FindManagerStaticModel("NOBODY"), nullptr);
}

// Hires come first and the scene second, so the figures have to be set from hires that already
// exist when InitializeScene runs, not only from later hire events.
TEST(ManagersViewTest, TheCityViewsManagersShowTheBestHiredManagerOfEachType) {
    platform::Engine engine;
    ManagersRig rig;
    auto city = engine.world().CreateGameObject("City");
    auto cityView = city->AddComponent<city::VeskoCityView>();
    auto holder = engine.world().CreateGameObject("Managers", city);
    // The city view stores the game object, not the component. The component is added on the next
    // line and is found through this object when ManagersView() is called.
    cityView->managersView = holder;
    auto managersView = holder->AddComponent<ManagersView>();
    std::vector<platform::Ref<platform::GameObject>> figures;
    // The order fixes the indexes used below: figure 0 is PROFITS_1, 1 is PROFITS_2 and 2 is
    // OFFLINE_1, which is never hired here.
    for (const auto& [id, type] : std::vector<std::pair<std::string, rules::eManagersType>>{
             {"PROFITS_1", rules::eManagersType::Profits},
             {"PROFITS_2", rules::eManagersType::Profits},
             {"OFFLINE_1", rules::eManagersType::Offline}}) {
        auto object = engine.world().CreateGameObject(id, holder);
        // The visual is a separate object below the one carrying the view, so a figure can be
        // hidden while its ManagerView stays in place.
        auto visual = engine.world().CreateGameObject(id + "_visual", object);
        auto view = object->AddComponent<rules::ManagerView>();
        view->id = id;
        view->type = type;
        view->unlockedObject = visual;
        managersView->managerViews.push_back(view);
        figures.push_back(visual);
    }
    EXPECT_EQ(managersView->GetManagerViews().size(), 3u);

    rig.managers->HireManager("PROFITS_1");
    rig.managers->HireManager("PROFITS_2");
    auto* found = cityView->ManagersView();
    // Compared as the interface the lookup returns, and asserted because the pointer is
    // dereferenced on the next line.
    ASSERT_EQ(found, static_cast<mm::Secondary::IManagersView*>(managersView.Get()));
    rig.managers->InitializeScene(*found);
    EXPECT_FALSE(figures[0]->activeSelf()) << "a better manager of the type is hired";
    EXPECT_TRUE(figures[1]->activeSelf());
    // Hidden for a different reason than the first figure: no manager of its type is hired at all.
    EXPECT_FALSE(figures[2]->activeSelf());

    // A figure gone from the scene is left out; Dispose forgets them all.
    engine.world().Destroy(*managersView->managerViews[0]->gameObject().Get());
    // A step of zero length gives the engine a frame after Destroy without moving time on.
    engine.Step(0);
    EXPECT_EQ(managersView->GetManagerViews().size(), 2u);
    managersView->Dispose();
    EXPECT_TRUE(managersView->GetManagerViews().empty());
}

// Only two methods matter here: whether a tutorial is running, which the test sets, and the
// completion call, which is recorded. The rest are inert.
struct Tutorials : modules::tutorials::Primary::ITutorialsService {
    bool running = false;
    // Not owned, and dereferenced without a check, so it has to be set before any completion call
    // and the list has to outlive this object.
    Heard* heard = nullptr;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() const override { return "Unknown"; }
    void CompleteCompletedTutorials() override { heard->push_back("complete tutorials"); }
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
};

TEST(MarketingEventsListenerProxyTest, CampaignsReRateSpawningShowOnTheHudAndCompleteTutorialsOutsideOne) {
    // The same two calls run with and without a tutorial, each time with fresh objects, so nothing
    // recorded in one pass reaches the other.
    for (const bool tutorialRunning : {false, true}) {
        Heard heard;
        auto tutorials = std::make_shared<Tutorials>();
        tutorials->running = tutorialRunning;
        tutorials->heard = &heard;
        // The hooks are positional: spawn rate, tutorials, HUD icon, menu buttons. This is not the
        // calling order, as the icon is switched before the tutorials are completed.
        MarketingEventsListenerProxy proxy(
            {[&] { heard.push_back("spawn rate"); }, tutorials,
             [&](bool active) { heard.push_back(active ? "icon on" : "icon off"); },
             [&] { heard.push_back("menu buttons"); }});
        proxy.OnCampaignLaunched();
        proxy.OnCampaignFinished();
        // A running tutorial suppresses only the completion call; the spawn rate and the icon
        // change either way.
        const Heard launched = tutorialRunning ? Heard{"spawn rate", "icon on"}
                                               : Heard{"spawn rate", "icon on", "complete tutorials"};
        Heard expected = launched;
        // Finishing gives the same three steps in both passes and completes no tutorials, so the
        // full list has six entries outside a tutorial and five during one.
        for (const char* step : {"spawn rate", "icon off", "menu buttons"}) expected.push_back(step);
        EXPECT_EQ(heard, expected) << (tutorialRunning ? "during a tutorial" : "outside a tutorial");
    }
    // Before the screens and tutorials are in the build nothing is called.
    MarketingEventsListenerProxy bare({});
    // Each hook has to be tested before use: calling an empty std::function throws, which would
    // fail the test.
    bare.OnCampaignLaunched();
    bare.OnCampaignFinished();
}

// Only Styles() returns anything. Both Find overloads come back empty, so a count other than zero
// has to be taken from the whole map.
struct StyleLevels : rules::IStylesSystem {
    const StyleMap& Styles() const override { return styles; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<rules::StyleController> Find(rules::eStyleType, const std::string&) const override {
        return nullptr;
    }
    StyleList Find(rules::eStyleType, const Filter&) const override { return {}; }
    void TrySendNewStyleAvailableEvent() override {}
    void SetStyleChecked(const rules::StyleController&, bool) override {}
    bool IsStyleChecked(const rules::StyleController&) const override { return false; }
    // Adds one style at the given level. The controller gets a model and four null collaborators,
    // so it is good only for reading what the model holds.
    void Add(rules::eStyleType type, int level) {
        auto record = std::make_shared<rules::StyleStaticModel>();
        record->maxLevel = 3;
        auto model = std::make_shared<rules::StyleModel>(record);
        model->SetLevel(level);
        styles[type].push_back(
            std::make_shared<rules::StyleController>(nullptr, nullptr, nullptr, nullptr, model));
    }
    StyleMap styles;
};

TEST(MarketingStylesServiceTest, CountsTheUnlockedHairAndBeardStylesTogether) {
    auto styles = std::make_shared<StyleLevels>();
    // Level 0 already counts as unlocked; only the negative level is left out. Hair at 0 and 2
    // plus the beard at 1 make 3.
    styles->Add(rules::eStyleType::Hair, 0);
    styles->Add(rules::eStyleType::Hair, 2);
    styles->Add(rules::eStyleType::Hair, -1);  // locked
    styles->Add(rules::eStyleType::Beard, 1);
    EXPECT_EQ(MarketingStylesService(styles).UnlockedStylesCount(), 3);
    // A missing styles system counts as no styles rather than failing, which the installer test
    // below also relies on.
    EXPECT_EQ(MarketingStylesService(nullptr).UnlockedStylesCount(), 0);
}

// Checks the order around the loading popup: the listener asks for it to be hidden and hands over
// its follow-up, and nothing else may happen until that follow-up is run.
TEST(PremiumCurrencyEventsListenerTest, ResultsShowOnlyOnceTheLoadingPopupHasHidden) {
    Heard heard;
    std::function<void()> hidden;
    PremiumCurrencyEventsListener listener(
        {[&](std::function<void()> onHidden) {
             heard.push_back("hide loading");
             // Stored instead of run, so the test decides when the popup has finished hiding. Each
             // new request replaces the stored follow-up.
             hidden = std::move(onHidden);
         },
         [&] { heard.push_back("header gems"); }, [&] { heard.push_back("top menu"); },
         [&](const std::string& title, const std::string& description, const std::string& button,
             const std::string& sheet) {
             heard.push_back(title + " " + description + " " + button + " " + sheet);
         }});

    // Neither the amount nor the item type appears in the popup expected below, which is made of
    // four fixed texts.
    listener.OnGemsSpentError(40, "Gems");
    EXPECT_EQ(heard, Heard{"hide loading"});
    hidden();
    EXPECT_EQ(heard, (Heard{"hide loading", "UI_CONNECTION_ERROR_TITLE UI_PURCHASE_ERROR UI_RETURN UI"}));

    heard.clear();
    listener.OnGemsSpent(-10, 30, "Gems");
    EXPECT_EQ(heard, Heard{"hide loading"});
    hidden();
    EXPECT_EQ(heard, (Heard{"hide loading", "header gems", "top menu"}));

    // Without a loading popup the follow-up runs at once.
    heard.clear();
    // Three of the four hooks are empty or missing their effect here: without the hiding hook the
    // header refresh runs inside the call, and the empty top menu hook is skipped.
    PremiumCurrencyEventsListener noPopup({{}, [&] { heard.push_back("header gems"); }, {}, {}});
    noPopup.OnGemsSpent(-10, 30, "Gems");
    EXPECT_EQ(heard, Heard{"header gems"});
}

TEST(EconomyGlueInstallersTest, BindTheTablesListenersAndOneGemsStatistic) {
    // Created before any installer runs, so errors logged while binding and resolving are counted
    // as well.
    platform::LogCapture log;
    platform::DiContainer container;
    auto data = std::make_shared<VeskoGameStaticModel>();
    auto campaign = std::make_shared<rules::MarketingStaticModel>();
    campaign->id = rules::MarketingStaticModel::MODEL_ID;
    data->marketing[campaign->id] = campaign;
    for (const char* id : {"MONEY_X2", rules::ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER}) {
        auto multiplier = std::make_shared<rules::ProfitsMultiplierStaticModel>();
        multiplier->id = id;
        data->profitsMultipliers[id] = multiplier;
    }
    // The data comes first, since the table services resolved below hand out its records.
    container.Bind<VeskoGameStaticModel>().FromInstance(data);
    wiring::MarketingGameInstaller().InstallBindings(container);
    wiring::ProfitsMultiplierGameInstaller().InstallBindings(container);
    modules::wiring::PremiumCurrencyModuleInstaller().InstallBindings(container);
    wiring::PremiumCurrencyInstaller().InstallBindings(container);

    const auto& campaigns = container.Resolve<rules::Secondary::IMarketingStaticModelService>()->Marketing();
    ASSERT_EQ(campaigns.size(), 1u);
    // Pointer equality: the service gives out the record held in the data, not a copy of it.
    EXPECT_EQ(campaigns.begin()->second, campaign);
    const auto& multipliers =
        container.Resolve<rules::Secondary::IProfitsMultiplierStaticModelsService>()->ProfitsMultipliers();
    ASSERT_EQ(multipliers.size(), 2u);
    EXPECT_EQ(multipliers.begin()->first, "MONEY_X2") << "in table order";
    EXPECT_TRUE(container.Resolve<rules::Secondary::IMarketingEventsListenerProxy>());
    // No styles system is bound in this container, so the count falls back to 0.
    EXPECT_EQ(container.Resolve<rules::Secondary::IMarketingStylesService>()->UnlockedStylesCount(), 0);
    const auto bonus = container.Resolve<rules::Secondary::IMarketingBonusProviderService>();
    EXPECT_FLOAT_EQ(bonus->GetPriceBonus(), 0.0f) << "no bonus queries bound";
    EXPECT_TRUE(container.Resolve<rules::Secondary::IProfitsMultiplierEventsListener>());
    // The cast shows that the game's listener is the one resolved for the module's interface;
    // another implementation would give null.
    EXPECT_TRUE(std::dynamic_pointer_cast<PremiumCurrencyEventsListener>(
        container.Resolve<modules::currency::Secondary::IPremiumCurrencyEventsListener>()));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    // The campaign listener's spawn-rate hook finds no spawner and does nothing.
    container.Resolve<rules::Secondary::IMarketingEventsListenerProxy>()->OnCampaignLaunched();
}

// One object stands in for both screen interfaces and writes to one list, so a call to the wrong
// screen or an extra refresh shows up in the comparison.
struct HeardScreens : IGameScreens, IProfitsMultiplierScreens {
    Heard heard;
    void RefreshHeader() override { heard.push_back("header"); }
    void RefreshHeaderGems() override { heard.push_back("header gems"); }
    void RefreshOpenScreens() override { heard.push_back("open screens"); }
    void RefreshUpgradeableWidget() override { heard.push_back("upgrade markers"); }
    void RefreshShop() override { heard.push_back("shop"); }
    void OnReputationMultiplierActivated() override { heard.push_back("booster tab on"); }
    void OnReputationMultiplierDeactivated() override { heard.push_back("booster tab off"); }
};

// The screens are bound after the listeners are made, as the screens' installer runs after the game's.
TEST(EconomyGlueScreensTest, AHiredManagerRefreshesTheHeaderAndAnyMultiplierMovesTheHudBoosterTab) {
    ManagersRig rig;
    rig.managers->HireManager("PROFITS_1");  // no screens yet: nothing to reach
    auto screens = std::make_shared<HeardScreens>();
    rig.container.Bind<IGameScreens>().FromInstance(std::static_pointer_cast<IGameScreens>(screens));
    // The list holds a single "header": the earlier hire is not replayed once screens exist, and
    // the listener finds screens bound after it was made, so it has to look them up when called.
    rig.managers->HireManager("PROFITS_2");
    EXPECT_EQ(screens->heard, Heard{"header"});

    platform::DiContainer container;
    container.Bind<VeskoGameStaticModel>().FromInstance(std::make_shared<VeskoGameStaticModel>());
    wiring::ProfitsMultiplierGameInstaller().InstallBindings(container);
    const auto listener = container.Resolve<rules::Secondary::IProfitsMultiplierEventsListener>();
    auto record = std::make_shared<rules::ProfitsMultiplierStaticModel>();
    // Deliberately not the reputation multiplier's id, though the screen methods are named after
    // reputation: the booster tab moves for this one too.
    record->id = "MONEY_X2";
    rules::ProfitsMultiplierController multiplier(std::make_shared<rules::ProfitsMultiplierModel>(record),
                                                  nullptr, nullptr);
    // No screens are bound in this second container yet, so the call has to pass without effect.
    listener->OnProfitsMultiplierActivated(multiplier);
    container.Bind<IProfitsMultiplierScreens>().FromInstance(
        std::static_pointer_cast<IProfitsMultiplierScreens>(screens));
    // Drops the "header" left over from the first half, as the same screens object serves both
    // containers.
    screens->heard.clear();
    listener->OnProfitsMultiplierActivated(multiplier);
    listener->OnProfitsMultiplierDeactivated(multiplier);
    EXPECT_EQ(screens->heard, (Heard{"booster tab on", "booster tab off"})) << "whichever multiplier it is";
}

}  // namespace
}  // namespace salon::game::economy
