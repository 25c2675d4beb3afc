/*
 * Runs the whole screen around one shared Wallet: the controller, the view, the fly-in and the
 * gems button all use it, so a credit or a spend shows up wherever it is read. WelcomeRun wires
 * everything in its constructor. A test then adjusts the public fakes, calls Start() to initialise
 * the UI system and Offer() to hand over a result and show the screen. Click() and Offer() step
 * the engine afterwards, so the effects can be checked as soon as they return. The fakes fill in
 * whole service interfaces, and many of their methods do nothing or return a neutral value.
 */
#pragma once

// The welcome-back screen built as the game scene authors it, under a UI root with the loading popup, its
// controller, and recording services: a wallet whose gems spend is answered by the premium-currency
// listener over the UI wiring's ports, a fly-in that credits at once, managers and a save counter.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/away/Secondary/IAwaySimulationResult.h"
#include "modules/away/Secondary/IAwayTimeService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/game/economy/PremiumCurrencyEventsListener.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/config/VeskoConfigurationStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/framework/buttons/VeskoButton.h"
#include "salon/ui/menus/welcome/WelcomeMenu.h"
#include "salon/ui/menus/welcome/WelcomeMenuController.h"
#include "salon/ui/widgets/video/VideoRig.h"
#include "salon/ui/wiring/PremiumCurrencyScreens.h"

namespace welcometest {

using salon::ui::menus::welcome::WelcomeMenu;
using salon::ui::menus::welcome::WelcomeMenuController;

// Generated money and balance are the same number and nothing is spent, so the three figures agree
// with one another. The setters ignore their input, which keeps the result as it was constructed.
// Zero and negative balances are accepted, since tests offer them on purpose.
struct FixedResult : modules::away::Secondary::IAwaySimulationResult {
    FixedResult(double balance, int seconds) : balance(balance), seconds(seconds) {}
    double MoneyGenerated() const override { return balance; }
    void SetMoneyGenerated(double) override {}
    double MoneySpent() const override { return 0; }
    void SetMoneySpent(double) override {}
    double MoneyBalance() const override { return balance; }
    int GameTimeElapsed() const override { return seconds; }
    int RealTimeElapsed() const override { return seconds; }
    std::vector<std::string> DeltaKeys() const override { return {}; }
    void AddAmountDelta(const std::string&, int) override {}
    int GetAmountDelta(const std::string&) const override { return 0; }
    double balance;
    int seconds;
};

// The limit is in seconds: 8 * 3600 is 28800, eight hours. It is set apart from baseAFKTimeInHours
// in WelcomeRun's configuration, so changing one leaves the other as it was.
struct AwayLimit : modules::away::Secondary::IAwayTimeService {
    int GetCurrentTime() override { return 0; }
    int CalculateTimeAwayStartTime() override { return 1; }
    int CalculateTimeAwayLimit() override { return limit; }
    bool HasUnlimitedTime() override { return false; }
    int limit = 8 * 3600;
};

// Money and gems; a gems spend goes to `onSpendGems` (the server's answer), a refused one is counted.
struct Wallet : salon::rules::ICurrencyService {
    double MoneyAmount() const override { return money; }
    int GemsAmount() const override { return gems; }
    int ReputationAmount() const override { return 0; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string&, salon::rules::eCurrencyConcept) override {
        money += amount;
    }
    // Takes the amount without asking CanAffordMoneyPrice(), so the balance has no lower bound
    // here.
    void SpendMoney(double amount, const std::string&, salon::rules::eCurrencyConcept) override {
        money -= amount;
    }
    bool CanAffordMoneyPrice(double price) const override { return price <= money; }
    // Leaves `gems` alone: the attempt is recorded and the callback decides what happens to the
    // balance. A refused spend therefore still appears in `spends`, and with no callback set the
    // gems stay as they are.
    void SpendGems(int amount) override {
        spends.push_back(amount);
        if (onSpendGems) onSpendGems(amount);
    }
    // A balance equal to the price is enough: for a price of 20, 20 gems pass and 19 do not.
    bool CanAffordGemsPrice(int price) const override { return price <= gems; }
    void AddReputation(int, const std::string&, salon::rules::eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return false; }
    void Save() override {}
    void Load() override {}
    double money = 0;
    int gems = 0;
    std::vector<int> spends;
    std::function<void(int)> onSpendGems;
};

// Credits the wallet at once, as the fly-in does when its trail arrives, then runs the callback.
struct InstantFlyIn : salon::game::root::IResourcesEffectsService {
    // Has to be given the same wallet as the controller, or credits would land in a balance the
    // screen does not read.
    explicit InstantFlyIn(std::shared_ptr<Wallet> wallet) : wallet(std::move(wallet)) {}
    void Initialize() override {}
    void Dispose() override {}
    // Both overloads drop the position and end in Credit(), so a test sees the same record
    // whichever one is called.
    void AddMoneyAnimated(double amount, platform::Vector3, const std::string& itemType,
                          salon::rules::eCurrencyConcept currencyConcept, Callback callback) override {
        Credit(amount, itemType, currencyConcept, std::move(callback));
    }
    void AddMoneyAnimated(double amount, platform::Vector2, const std::string& itemType,
                          salon::rules::eCurrencyConcept currencyConcept, Callback callback) override {
        Credit(amount, itemType, currencyConcept, std::move(callback));
    }
    void RefreshGemsAnimated(platform::Vector3) override {}
    void RefreshGemsAnimated(platform::Vector2) override {}
    void ShowMoneyExplosion() override { ++explosions; }
    void ShowGemsExplosion() override {}
    // The order matters to the callback: by the time it runs, the call is recorded and the money
    // is in the wallet, so a save made from it would already include the amount. The callback may
    // be empty.
    void Credit(double amount, const std::string& itemType, salon::rules::eCurrencyConcept currencyConcept,
                Callback callback) {
        credited.push_back(amount);
        itemTypes.push_back(itemType);
        concepts.push_back(currencyConcept);
        wallet->AddMoney(amount, itemType, currencyConcept);
        if (callback) callback();
    }
    std::shared_ptr<Wallet> wallet;
    // Filled together, one entry per call, so the same index in `credited`, `itemTypes` and
    // `concepts` describes one credit.
    std::vector<double> credited;
    std::vector<std::string> itemTypes;
    std::vector<salon::rules::eCurrencyConcept> concepts;
    int explosions = 0;
};

// Hired managers as (type, value).
struct HiredManagers : modules::managers::Primary::IManagerService {
    void Initialize() override {}
    void InitializeScene(modules::managers::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const modules::managers::ManagerServicePersistentModel&) override {}
    modules::managers::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string&) override {}
    // Takes the highest bonus of the type, not the sum: Offline 2 and Offline 4 give 4. Starting
    // from 0 means that no manager of the type gives 0, so a lone Profits 9 leaves Offline at 0.
    float GetUnlockedManagerBonusByType(const std::string& type) const override {
        float best = 0;
        for (const auto& [kind, value] : hired)
            if (kind == type && value > best) best = value;
        return best;
    }
    // Counts entries, so Offline 2 and Offline 4 give 2 here.
    int GetUnlockedManagerCountByType(const std::string& type) const override {
        int count = 0;
        for (const auto& [kind, value] : hired) count += kind == type ? 1 : 0;
        return count;
    }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string&) const override { return false; }
    // The source for the two lookups by type; HasManager() does not consult it and answers false
    // whatever it holds.
    std::vector<std::pair<std::string, float>> hired;
};

struct ManagerModels : modules::managers::Secondary::IManagerStaticModelsService {
    std::shared_ptr<const modules::managers::ManagerStaticModel> FindManagerStaticModel(
        const std::string& id) const override {
        // Uses find() so that an unknown id gives null and adds no entry.
        const auto found = models.find(id);
        return found == models.end() ? nullptr : found->second;
    }
    // Returns a copy of the map, though the models in it are shared. The map is ordered by id, so
    // OFFLINE_MANAGER_1 comes before OFFLINE_MANAGER_2 whatever the order of adding.
    std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>>
    GetManagerStaticModels() const override {
        return models;
    }
    // Each model is of type Offline, the type tests use when they hire offline managers. Adding an
    // id again replaces its model.
    void Add(const std::string& id, float value) {
        auto model = std::make_shared<modules::managers::ManagerStaticModel>();
        model->id = id;
        model->type = "Offline";
        model->value = value;
        models[id] = model;
    }
    std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>> models;
};

// Only Save() is counted; a forced remote save leaves the counter alone. The listeners passed in
// are never called.
struct WelcomeSaves : data::save::ISaveService {
    int saves = 0;
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

  protected:
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override { return {}; }
};

// One run of the screen, from start-up to close. Set the fakes that are read on opening, such as
// `managers->hired` or `awayTime->limit`, before Start(); set `gems` through its argument, as
// Start() overwrites the wallet's value.
class WelcomeRun {
  public:
    // Goes into the configuration as the cost of multiplying, so tests can place a balance just
    // under the price without repeating the number.
    static constexpr int kGemsPrice = 20;

    WelcomeRun() {
        auto config = std::make_shared<salon::rules::VeskoConfigurationStaticModel>();
        // The base hours and the manager values below add up in the upsell text: 8 + 2 gives 10
        // hours for the first manager, 8 + 4 gives 12 for the second.
        config->baseAFKTimeInHours = 8;
        config->multiplyOfflineCost = kGemsPrice;
        gameData->config.Set("config", config);
        models->Add("OFFLINE_MANAGER_1", 2);
        models->Add("OFFLINE_MANAGER_2", 4);
        (void)localization->SwitchLanguage(platform::LanguageCode::EN);
        // Both bindings have to exist before BuildScreen(), which injects the gems button from
        // this container.
        container.Bind<salon::rules::ICurrencyService>().FromInstance(wallet);
        container.Bind<platform::Localization>().FromInstance(localization);
        premium = std::make_shared<salon::game::economy::PremiumCurrencyEventsListener>(
            salon::ui::PremiumCurrencyScreens(rig.ui, localization));
        // The local server's answer: the gems go, and the listener hears it.
        wallet->onSpendGems = [this](int amount) {
            // The flag is read at each spend, so a test can set it at any time before the click. A
            // refusal reports the untouched balance and returns before any gems are taken.
            if (serverRefuses) {
                premium->OnGemsSpentError(wallet->gems, "Gems");
                return;
            }
            // The gems are taken first so that the listener is told the new balance: 50 gems less
            // a price of 20 is reported as a change of -20 and a total of 30.
            wallet->gems -= amount;
            premium->OnGemsSpent(-amount, wallet->gems, "Gems");
        };
        // Creates `view`, which the injections below dereference.
        BuildScreen();
        controller = std::make_shared<WelcomeMenuController>();
        controller->InjectDependencies(view, platform::Ref<core::ui::UISystem>(rig.ui));
        controller->InjectServices(
            {.uiSystem = rig.ui, .effects = flyIn, .currency = wallet, .sound = rig.sounds, .save = save});
        // The view and the controller refer to each other: the controller was given the view
        // above, and the view now gets the controller as its listener. Both must therefore exist
        // before either is fully wired.
        view->InjectServices({.listener = controller,
                              .currency = wallet,
                              .awayTime = awayTime,
                              .managerModels = models,
                              .gameStaticModel = gameData,
                              .managers = managers,
                              .localization = localization});
        // The loading popup's controller is registered beside the screen's own because paying with
        // gems opens that popup.
        rig.ui->SetControllers({controller, videos.loadingController});
    }

    // Gems and managers are read as the screen initialises and opens.
    void Start(int gems = 100) {
        wallet->gems = gems;
        rig.ui->Initialize();
    }
    // The default of 7200 seconds is two hours away.
    void Offer(double balance, int seconds = 7200) {
        // The result goes in before Show(), which decides from it whether to open. Without a
        // positive balance the screen stays shut and the callback runs at once, so `hidden` still
        // reaches 1.
        controller->SetData(std::make_shared<FixedResult>(balance, seconds));
        controller->Show([this] { ++hidden; });
        rig.Steps(4);
    }
    // Invokes the click handlers directly, with no pointer involved, then steps the engine so that
    // what they started can progress.
    void Click(core::ui::ButtonBase* button) {
        button->onClick.Invoke();
        rig.Steps(4);
    }
    // Compares addresses in the UI system's stack, so it asks about this very menu and not about
    // one of the same type.
    [[nodiscard]] bool IsOpen(const core::ui::Menu& menu) const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == &menu) return true;
        return false;
    }
    // `name` is the object name given in BuildScreen(), not the view's field name. It must be one
    // of the labels created under Panel, as the lookup is dereferenced without a check.
    [[nodiscard]] std::string Label(const char* name) const {
        return view->gameObject()
            ->FindChild(std::string("Panel/") + name)
            ->GetComponent<platform::ui::Text>()
            ->text;
    }
    [[nodiscard]] bool Shown(core::ui::ButtonBase* button) const {
        return button->gameObject()->activeSelf();
    }

    // Declared first because `videos` is built from it; members are constructed in declaration
    // order and destroyed in reverse, so the UI outlives the members below.
    uitest::UiRig rig;
    videotest::VideoRig videos{rig};
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    // Needs `wallet` to be constructed already, so it has to stay below it.
    std::shared_ptr<InstantFlyIn> flyIn = std::make_shared<InstantFlyIn>(wallet);
    std::shared_ptr<WelcomeSaves> save = std::make_shared<WelcomeSaves>();
    std::shared_ptr<AwayLimit> awayTime = std::make_shared<AwayLimit>();
    std::shared_ptr<HiredManagers> managers = std::make_shared<HiredManagers>();
    std::shared_ptr<ManagerModels> models = std::make_shared<ManagerModels>();
    std::shared_ptr<salon::game::VeskoGameStaticModel> gameData =
        std::make_shared<salon::game::VeskoGameStaticModel>();
    // Reads the localization folder under SALON_ASSETS_DIR, so the label texts in the tests depend
    // on the strings stored there.
    std::shared_ptr<platform::Localization> localization =
        std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    std::shared_ptr<salon::game::economy::PremiumCurrencyEventsListener> premium;
    bool serverRefuses = false;
    platform::DiContainer container;
    platform::Ref<WelcomeMenu> view;
    // Kept so that a test can close the screen without Continue or the shop button.
    platform::Ref<platform::ui::Button> close;
    std::shared_ptr<WelcomeMenuController> controller;
    // Counts how often the callback passed to Show() has run; 1 after an offer means whoever
    // waited was released exactly once.
    int hidden = 0;

  private:
    platform::Ref<platform::GameObject> Object(const std::string& name,
                                               const platform::Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        // Adds a RectTransform only where the new object has none, so it never ends up with two.
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    // Puts the button and its background image on the same object and sets the `_background` field
    // by name, standing in for what the scene would assign.
    template <class TButton>
    platform::Ref<TButton> Button(const std::string& name,
                                  const platform::Ref<platform::GameObject>& parent) {
        auto object = Object(name, parent);
        auto button = object->AddComponent<TButton>();
        uitest::SetField(*button, "_background", object->AddComponent<platform::ui::Image>());
        return button;
    }
    platform::Ref<platform::ui::Text> Text(const std::string& name,
                                           const platform::Ref<platform::GameObject>& parent) {
        return Object(name, parent)->AddComponent<platform::ui::Text>();
    }
    void BuildScreen() {
        auto object = Object("WelcomeMenu", rig.root);
        // Made inactive before the view and its children are added, so the screen is put together
        // hidden.
        object->SetActive(false);
        view = object->AddComponent<WelcomeMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);
        auto panel = Object("Panel", object);
        auto closeObject = Object("CloseButton", panel);
        close = closeObject->AddComponent<platform::ui::Button>();
        // Fields are found by their name as a string, so renaming one in the view means changing
        // it here too; the compiler does not compare the two.
        uitest::SetField(*view, "backgroundCloseButton", close);
        uitest::SetField(*view, "_continueButton",
                         platform::Ref<core::ui::ButtonBase>(
                             Button<salon::ui::framework::VeskoButton>("ContinueButton", panel)));
        uitest::SetField(*view, "_shopButton",
                         platform::Ref<core::ui::ButtonBase>(
                             Button<salon::ui::framework::VeskoButton>("ShopButton", panel)));
        auto gems = Button<salon::ui::framework::BuyButton>("GemsButton", panel);
        // Marks the price as one in gems. The injection that follows supplies the button from the
        // container's currency and localization bindings.
        gems->currencyType = salon::ui::framework::BuyButton::eCurrencyType::GEMS;
        container.Inject(gems.Get());
        uitest::SetField(*view, "_gemsButton", gems);
        // Comes from the video rig, so a click on it reaches the fake video service, whose
        // listener a test then calls to finish, cancel or fail the video.
        uitest::SetField(*view, "_videoButton", videos.AddButton(panel));
        // Pairs a view field with the name of the object behind it. The second name is the one
        // Label() takes: the text in `_incomeAmountLabel` is read with Label("IncomeLabel").
        for (const auto& [key, name] : std::vector<std::pair<const char*, const char*>>{
                 {"_incomeAmountLabel", "IncomeLabel"},
                 {"_timeLimitText", "TimeLimitLabel"},
                 {"_timeOpenedMessage", "TimeOpenedLabel"},
                 {"_premiumExtraTimeLabel", "PremiumExtraTimeLabel"},
                 {"_gemsAmountLabel", "GemsAmountLabel"},
                 {"_gemsMultiplierLabel", "GemsMultiplierLabel"}})
            uitest::SetField(*view, key, Text(name, panel));
    }
};

}  // namespace welcometest
