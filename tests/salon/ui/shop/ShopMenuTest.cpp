// The shop over a headless UI root: its sections follow what is on sale and whether the player has met the
// card packs, its items sell through the purchases front (gems fly to the top bar, managers are hired),
// its spins are thrown through the spin service, and its tabs and openers scroll to their sections.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/calls/CallInApp.h"
#include "data/records/templates/GachaSpinStaticModel.h"
#include "modules/cards/Primary/ICardsService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "platform/localization/Localization.h"
#include "platform/routines/TaskRunner.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "salon/game/boosters/BoosterTestDoubles.h"
#include "salon/game/cards/VeskoGachaSpinService.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/shop/IShopService.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/framework/buttons/BuyDiscountButton.h"
#include "salon/ui/framework/effects/UIExtensions.h"
#include "salon/ui/menus/shop/ShopManagerWidget.h"
#include "salon/ui/menus/shop/ShopMenu.h"
#include "salon/ui/menus/shop/ShopMenuController.h"
#include "salon/ui/menus/shop/ShopSpinWidget.h"
#include "services/purchases/IInAppSystem.h"

namespace salon::ui::menus::shop {
namespace {

using platform::Ref;
namespace mm = modules::managers;
namespace sp = services::purchases;

// Hired ids live in a set, so hiring the same manager twice leaves one entry. The fixture hands
// this one object to the shop double, the manager widgets and the controller, so a hire made by a
// purchase is seen by the others on their next HasManager call. The bonus queries return 0, so no
// test here can read a bonus through this service.
struct Hired : mm::Primary::IManagerService {
    std::set<std::string> hired;
    void Initialize() override {}
    void InitializeScene(mm::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const mm::ManagerServicePersistentModel&) override {}
    mm::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string& id) override { hired.insert(id); }
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0; }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string& id) const override { return hired.contains(id); }
};

// On sale: what `available` names; the advanced pack also leaves once its managers are hired.
struct Shop : rules::IShopService {
    // Tests erase an id from this set to take an item off sale. The change shows in a widget only
    // after something refreshes it.
    std::set<std::string> available{"gems_small", "advanced_pack", "no_ads"};
    // Null until SetUp links it to the fixture's Hired, hence the null check in IsAvailableInApp.
    std::shared_ptr<Hired> managers;
    std::vector<sp::NativeInApp> products{
        sp::NativeInApp("salon.gems.small", "", "", "$1.99", "", "USD", 1.99f)};
    bool HasPurchasedInApp(const std::string&) const override { return false; }
    // The hired check comes first, because the set still names advanced_pack after it is bought.
    // It looks at PROFITS_MANAGER_1 alone, so hiring only OFFLINE_MANAGER_1 would leave the pack
    // on sale.
    bool IsAvailableInApp(const std::string& id) const override {
        if (id == "advanced_pack" && managers && managers->HasManager("PROFITS_MANAGER_1")) return false;
        return available.contains(id);
    }
    // The pointer refers into `products` and stays owned by this object, so changing that vector
    // would invalidate it. Null stands for a product the store does not list, which is how an item
    // comes to keep its authored price.
    const sp::NativeInApp* FindNativeInApp(const std::string& id) const override {
        return id == "gems_small" ? &products.front() : nullptr;
    }
};

// Ends each store purchase at once with `result`.
struct Store : sp::IInAppSystem {
    // Copied into the call that ends each purchase. With the default of 1 the packs are granted; a
    // test sets another value before clicking to get a different ending.
    int result = 1;
    std::vector<std::string> started;
    std::shared_ptr<data::records::sales::InAppStaticModel> InApp() const override { return nullptr; }
    sp::PURCHASE_RESULT LastPurchaseResult() const override { return sp::PURCHASE_RESULT::SUCCESS; }
    // This overload records nothing and drops its callback, so a purchase sent through it would
    // leave `started` empty and never end.
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel>, const std::string&,
                  sp::OnPurchase) override {}
    // The callback runs before Purchase returns, so a test can check the outcome right after the
    // click without stepping the engine. The entry is written first, as id and context joined by a
    // space, for example "gems_small Shop".
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp, const std::string& context,
                  sp::OnPurchaseEnds onEnds) override {
        started.push_back(inApp->id.value_or("?") + " " + context);
        data::calls::CallInApp call;
        call.result = result;
        onEnds(call);
    }
};

// One object plays both tutorial interfaces, so the view's progress service and its tutorials
// service cannot disagree. Tests write `running` and `completed` directly: StartTutorial and
// FinishTutorial do nothing, so neither changes what IsAnyTutorialRunning reports.
struct Tutorials : modules::tutorials::Primary::ITutorialsService,
                   modules::tutorials::Secondary::ITutorialProgressService {
    bool running = false;
    std::set<std::string> completed;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() const override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
    void CompleteStep(const std::string&, int) override {}
    void Complete(const std::string& id) override { completed.insert(id); }
    bool IsCompleted(const std::string& id) const override { return completed.contains(id); }
    void LoadPersistentData(const modules::tutorials::TutorialsPersistentData&) override {}
    modules::tutorials::TutorialsPersistentData GeneratePersistentData() const override { return {}; }
};

// Every opening asked for is written down; none ends.
struct Cards : modules::cards::Primary::ICardsService {
    std::vector<std::string> opened;
    void Initialize() override {}
    void Dispose() override {}
    void RefreshCards() override {}
    std::shared_ptr<modules::cards::CardController> Find(const std::string&) const override {
        return nullptr;
    }
    std::vector<std::shared_ptr<modules::cards::CardController>> Find(const Filter&) const override {
        return {};
    }
    using ICardsService::Find;
    // The id is noted before the operation is handed back, so a test can see the request although
    // no result ever arrives. Each call returns a new operation that nobody completes.
    platform::Task<modules::cards::CardPackOpeningResult> OpenCardsPackAsync(const std::string& id) override {
        opened.push_back(id);
        return std::make_shared<platform::TaskOperation<modules::cards::CardPackOpeningResult>>();
    }
};

// Builds a pack record with one resource and a list of managers. The second and third resource
// slots get "-", the same text the callers pass as the first resource, with amount 0, for packs
// without gems.
std::shared_ptr<rules::VeskoInAppStaticModel> InApp(const std::string& id, const std::string& resource,
                                                    int amount, std::vector<std::string> managers = {}) {
    auto record = std::make_shared<rules::VeskoInAppStaticModel>();
    record->id = id;
    record->resource1 = resource;
    record->amount1 = amount;
    record->resource2 = "-";
    record->resource3 = "-";
    record->managers = std::move(managers);
    return record;
}

// `amount` is what the spin costs: the buy buttons take their values from it, 10 for card_pack and
// 40 for card_pack_multiple.
std::shared_ptr<data::records::templates::GachaSpinStaticModel> Spin(const std::string& id, int amount) {
    auto spin = std::make_shared<data::records::templates::GachaSpinStaticModel>();
    spin->id = id;
    spin->amount = amount;
    return spin;
}

// Members are public because the table in the card pack test changes them from lambdas through a
// ShopMenuTest reference, which protected access would not allow. GoogleTest builds a new fixture
// for each test, so changes to the doubles do not leak from one test to the next.
class ShopMenuTest : public ::testing::Test {
  public:
    // The order matters: records first, since the widgets look them up by id; then the view, which
    // the controller takes; then the controller, which has to be registered before the UI system
    // is initialized. If the language switch fails, the fatal assertion keeps the test body from
    // running, as the expected texts are English.
    void SetUp() override {
        ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        data->inApps["gems_small"] = InApp("gems_small", "gems", 1200);
        data->inApps["advanced_pack"] =
            InApp("advanced_pack", "gems", 300, {"PROFITS_MANAGER_1", "OFFLINE_MANAGER_1"});
        data->inApps["no_ads"] = InApp("no_ads", "-", 0, {"NO_ADS"});
        // Each record is stored under its own id. Dereferencing the optional is valid because Spin
        // sets it each time.
        for (const auto& spin :
             {Spin("card_pack", 10), Spin("card_pack_multiple", 40), Spin("card_pack_free", 0)})
            data->spins[*spin->id] = spin;
        // The shop must ask the same Hired that purchases hire into, otherwise a bought advanced
        // pack would stay on sale.
        shop->managers = managers;
        BuildView();
        BuildController();
        rig.ui->SetControllers({controller});
        rig.ui->Initialize();
    }

    // Creates a child object with a placed rectangle. An existing RectTransform is reused, so an
    // object does not end up with two.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent,
                                     platform::Vector2 position = {}, platform::Vector2 size = {100, 100}) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        auto rect = object->GetComponent<platform::ui::RectTransform>();
        if (!rect) rect = object->AddComponent<platform::ui::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return object;
    }
    Ref<platform::ui::RectTransform> Rect(const Ref<platform::GameObject>& object) {
        return object->GetComponent<platform::ui::RectTransform>();
    }
    // Builds an item widget with the parts common to the item types: id, buy button, price label
    // and services. BuildController injects the services a second time, because the listener does
    // not exist yet at this point.
    template <class T>
    Ref<T> Item(const std::string& name, const Ref<platform::GameObject>& parent, const std::string& inApp) {
        auto object = Object(name, parent, {}, {400, 200});
        auto item = object->AddComponent<T>();
        item->inAppStaticId = inApp;
        item->buyButton = Object("Buy", object)->AddComponent<core::ui::ButtonBase>();
        item->priceLabel = Object("Price", object)->AddComponent<platform::ui::Text>();
        // A marker text: if it is still there after initialization, no store price has replaced
        // it.
        item->priceLabel->text = "authored";
        item->InjectServices({.listener = nullptr,  // set once the controller exists
                              .shopService = shop,
                              .gameStaticModel = data,
                              .localization = localization});
        return item;
    }

    // The shop: a scroll view whose content holds the four sections one under another.
    void BuildView() {
        auto object = Object("ShopMenu", rig.root, {}, {1000, 2000});
        // The menu starts switched off, so a test sees a hidden shop until it shows the menu
        // through the controller. The test of pending scroll requests depends on this.
        object->SetActive(false);
        view = object->AddComponent<ShopMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);
        // The same object goes in for both tutorial services. `runtime` stays shared with the
        // fixture, so a test can unlock employee levels after the view is built.
        view->InjectServices({.gameplayEventsListener = rig.gameplayEvents,
                              .tutorialProgress = tutorials,
                              .tutorialsService = tutorials,
                              .runtimeModel = runtime,
                              .storySystem = nullptr});
        auto scrollObject = Object("Scroll", object, {}, {1000, 1000});
        view->scrollRect = scrollObject->AddComponent<platform::ui::ScrollRect>();
        view->scrollRect->horizontal = false;
        view->scrollRect->viewport = Rect(scrollObject);
        // The content is 4000 tall in a viewport of 1000, which leaves 3000 to scroll. The
        // sections below are 800 tall and placed 1000 apart, so 200 lies between neighbours and
        // each has its own scroll position. Shrinking the content could make the scroll targets
        // coincide and the position checks meaningless.
        auto content = Object("Content", scrollObject, {0, -1500}, {1000, 4000});
        view->scrollRect->content = Rect(content);
        auto managersSection = Object("Managers", content, {0, 1500}, {1000, 800});
        auto gachasSection = Object("Gachas", content, {0, 500}, {1000, 800});
        auto gemsSection = Object("Gems", content, {0, -500}, {1000, 800});
        auto noAdsSection = Object("NoAds", content, {0, -1500}, {1000, 800});
        view->managersContainer = Rect(managersSection);
        // Scrolling to the managers aims at this header, not at the whole section; the tab test
        // compares the target with this very rectangle.
        view->managersScrollReference = Rect(Object("Header", managersSection, {0, 300}, {900, 80}));
        view->gachasContainer = Rect(gachasSection);
        view->gemsContainer = Rect(gemsSection);
        view->noAdsContainer = Rect(noAdsSection);
        view->managersButton = Object("ManagersTab", object)->AddComponent<core::ui::ButtonBase>();
        view->gachasButton = Object("GachasTab", object)->AddComponent<core::ui::ButtonBase>();
        view->gemsButton = Object("GemsTab", object)->AddComponent<core::ui::ButtonBase>();

        // Manager items need the manager service on top of the common ones, so InjectManagers
        // follows Item for this one and for the no-ads item.
        advancedPack = Item<ShopManagerWidget>("AdvancedPack", managersSection, "advanced_pack");
        advancedPack->InjectManagers(managers);
        advancedPack->descLabel =
            Object("Desc", advancedPack->gameObject())->AddComponent<platform::ui::Text>();
        advancedPack->descLabel->text = "Profits {0} for {1} h";
        advancedPack->showBonusInPercent = true;
        advancedPack->hiredContent = Object("Hired", advancedPack->gameObject());
        advancedPack->noHiredContent = Object("NotHired", advancedPack->gameObject());
        gemsSmall = Item<ShopBaseWidget>("GemsSmall", gemsSection, "gems_small");
        gemsSmall->gemsLabel = Object("Gems", gemsSmall->gameObject())->AddComponent<platform::ui::Text>();
        noAds = Item<ShopManagerWidget>("NoAdsItem", noAdsSection, "no_ads");
        noAds->InjectManagers(managers);

        auto spinObject = Object("Spins", gachasSection);
        view->spinWidget = spinObject->AddComponent<ShopSpinWidget>();
        spins = view->spinWidget.Get();
        // These ids must match the spin records stored in SetUp, since the prices and the packs
        // opened are checked against them.
        spins->spinId = "card_pack";
        spins->spinMultipleId = "card_pack_multiple";
        spins->freeSpinId = "card_pack_free";
        spins->buyButton = Object("Buy", spinObject)->AddComponent<framework::BuyButton>();
        spins->buyMultipleButton =
            Object("BuyFive", spinObject)->AddComponent<framework::BuyDiscountButton>();
        spins->freeButton = Object("Free", spinObject)->AddComponent<core::ui::ButtonBase>();
        fullPrice =
            Object("Full", spins->buyMultipleButton->gameObject())->AddComponent<platform::ui::Text>();
        // The label is set through the field's name given as a string, so the text has to follow
        // the field's own spelling, double c included.
        uitest::SetField(*spins->buyMultipleButton, "_valueWithoutDisccountLabel", fullPrice);
        uitest::SetField(
            *spins->buyMultipleButton, "_valueLabel",
            Object("Price", spins->buyMultipleButton->gameObject())->AddComponent<platform::ui::Text>());
        uitest::SetField(*spins->buyButton, "_valueLabel",
                         Object("Price", spins->buyButton->gameObject())->AddComponent<platform::ui::Text>());
    }

    // Wires real purchase and spin services to the doubles, then connects the widgets to the
    // finished controller. The services come before the controller's InjectServices call, because
    // the shared pointers are copied as they stand and would otherwise be passed on as null.
    void BuildController() {
        controller = std::make_shared<ShopMenuController>();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        // The store is reached through a callback that captures the fixture and is asked for it
        // when needed, so the service must not be used after the fixture is gone. It gets no
        // popups and no in-game system.
        purchases =
            std::make_shared<game::purchases::PurchasesService>(game::purchases::PurchasesService::Ports{
                .popups = {},
                .inAppSystem = [this]() -> sp::IInAppSystem* { return store.get(); },
                .inGameSystem = {},
                .gameStaticModel = data});
        // Spins run on the task runner tied to the rig's engine, which is why the tests step the
        // engine after a spin button is clicked and before they read `cards->opened`.
        spinService =
            std::make_shared<game::cards::VeskoGachaSpinService>(game::cards::VeskoGachaSpinService::Ports{
                .gameStaticModel = data, .cardsService = cards, .popups = {}, .screens = {}, .tasks = tasks});
        controller->InjectServices({.effectsService = effects,
                                    .gameStaticModel = data,
                                    .managersService = managers,
                                    .purchasesService = purchases,
                                    .gachaSpinService = spinService,
                                    .localization = localization});
        // The second injection repeats all four services and now names the controller as listener,
        // so that clicks have somewhere to go. The casts give the braced list one element type,
        // which the loop needs in order to compile.
        for (ShopBaseWidget* item : {static_cast<ShopBaseWidget*>(advancedPack.Get()), gemsSmall.Get(),
                                     static_cast<ShopBaseWidget*>(noAds.Get())})
            item->InjectServices({.listener = controller,
                                  .shopService = shop,
                                  .gameStaticModel = data,
                                  .localization = localization});
        spins->InjectServices(
            {.listener = controller, .gameStaticModel = data, .tutorialsService = tutorials});
    }

    // Shows the shop and steps the engine so that the opening can play out. A test that needs to
    // look at the shop in the middle of opening calls the controller and steps by itself.
    void Open() {
        controller->Show();
        rig.Steps();
    }
    // Reads the object's own switch and ignores its parents. An item can therefore count as shown
    // while its section or the whole menu is off, which lets some tests check visibility without
    // opening the shop.
    [[nodiscard]] static bool Shown(const platform::Component& part) {
        return part.gameObject()->activeSelf();
    }
    [[nodiscard]] static bool Shown(const Ref<platform::ui::RectTransform>& part) {
        return part->gameObject()->activeSelf();
    }
    // Normalized vertical position: 1 is the top of the content and 0 the bottom.
    [[nodiscard]] float Position() const { return view->scrollRect->verticalNormalizedPosition(); }

    // Declared first because `tasks` below is built from its engine, and members are initialized
    // in declaration order. It is also destroyed last, after the services and the controller that
    // work on its objects.
    uitest::UiRig rig;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    std::shared_ptr<game::VeskoGameStaticModel> data = std::make_shared<game::VeskoGameStaticModel>();
    std::shared_ptr<Hired> managers = std::make_shared<Hired>();
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::shared_ptr<rules::BonusRuntimeModel> runtime = std::make_shared<rules::BonusRuntimeModel>();
    std::shared_ptr<boostertest::Effects> effects = std::make_shared<boostertest::Effects>();
    // Uses `rig` in its initializer, so it must stay below it.
    std::shared_ptr<platform::TaskRunner> tasks =
        std::make_shared<platform::TaskRunner>(rig.engine.routines(), "Spins");
    std::shared_ptr<game::purchases::PurchasesService> purchases;
    std::shared_ptr<game::cards::VeskoGachaSpinService> spinService;
    Ref<ShopMenu> view;
    Ref<ShopManagerWidget> advancedPack;
    Ref<ShopBaseWidget> gemsSmall;
    Ref<ShopManagerWidget> noAds;
    // A plain pointer to a component of the rig's world, which it does not own. It is null until
    // BuildView.
    ShopSpinWidget* spins = nullptr;
    Ref<platform::ui::Text> fullPrice;
    std::shared_ptr<ShopMenuController> controller;
};

// The shop is not opened here: SetUp's initialization alone has to fill the labels. 1200 gems come
// out as "1,200 gems" with the English grouping, and the pack's manager id is the first of its two
// managers.
TEST_F(ShopMenuTest, ItemsShowTheStorePriceAndTheirGemsOrKeepTheAuthoredPrice) {
    EXPECT_EQ(gemsSmall->priceLabel->text, "$1.99");
    EXPECT_EQ(gemsSmall->gemsLabel->text, "1,200 gems");
    EXPECT_TRUE(Shown(*gemsSmall->gemsLabel));
    EXPECT_EQ(advancedPack->priceLabel->text, "authored") << "a product the store does not know";
    EXPECT_EQ(advancedPack->ManagerId(), "PROFITS_MANAGER_1");
}

TEST_F(ShopMenuTest, AGemsPackFliesItsGemsHiresNobodyAndRefreshesTheShop) {
    Open();
    // Erasing the id does not refresh the widget, so the item can still be clicked. That it is
    // hidden afterwards, with no Refresh call in the test, shows that the purchase itself brought
    // the refresh.
    shop->available.erase("gems_small");  // the refresh after the purchase follows the shop service
    gemsSmall->buyButton->onClick.Invoke();
    EXPECT_EQ(store->started, (std::vector<std::string>{"gems_small Shop"}));
    EXPECT_EQ(effects->gemsRefreshed, 1);
    EXPECT_TRUE(managers->hired.empty());
    EXPECT_FALSE(Shown(*gemsSmall));
}

// The pack leaves through the hire: the purchase hires PROFITS_MANAGER_1, after which the shop
// double reports the pack as off sale, though `available` still names it.
TEST_F(ShopMenuTest, AManagerPackHiresItsManagersAndItsItemLeavesTheShop) {
    Open();
    ASSERT_TRUE(Shown(*advancedPack));
    advancedPack->buyButton->onClick.Invoke();
    EXPECT_EQ(managers->hired, (std::set<std::string>{"PROFITS_MANAGER_1", "OFFLINE_MANAGER_1"}));
    EXPECT_EQ(effects->gemsRefreshed, 1) << "the pack gives gems too";
    EXPECT_FALSE(Shown(*advancedPack));
    // The next refresh finds no item left under the managers: the section and its tab go.
    EXPECT_TRUE(Shown(view->managersContainer));
    // The purchase hid the item but left its section standing. It takes this separate refresh to
    // count the items left there and switch off the container and the tab button.
    controller->Refresh();
    EXPECT_FALSE(Shown(view->managersContainer));
    EXPECT_FALSE(Shown(*view->managersButton));
}

// Both endings run against one open shop. This works because a purchase that grants nothing leaves
// the pack on sale, so the second round starts from the same state as the first.
TEST_F(ShopMenuTest, AFailedOrCancelledPurchaseGrantsNothing) {
    Open();
    for (const int result : {game::purchases::PurchasesService::RESULT_ERROR,
                             game::purchases::PurchasesService::RESULT_CANCELLED}) {
        SCOPED_TRACE(result);
        store->result = result;
        advancedPack->buyButton->onClick.Invoke();
        EXPECT_TRUE(managers->hired.empty());
        EXPECT_EQ(effects->gemsRefreshed, 0);
        EXPECT_TRUE(Shown(*advancedPack));
    }
}

TEST_F(ShopMenuTest, TheNoAdsManagerShowsWithoutTheAdvancedPackUntilHired) {
    shop->available.erase("advanced_pack");
    Open();
    EXPECT_FALSE(Shown(*advancedPack)) << "manager items wait on the advanced pack";
    EXPECT_TRUE(Shown(*noAds));
    // The shop double keeps reporting no_ads as available, so the item can only disappear because
    // its manager is now hired.
    managers->hired.insert("NO_ADS");
    controller->Refresh();
    EXPECT_FALSE(Shown(*noAds));
}

// Each condition is enough by itself, and the first row shows that without them the card packs
// stay hidden.
TEST_F(ShopMenuTest, TheCardPacksShowOnceThePlayerHasMetThem) {
    struct Case {
        const char* name;
        std::function<void(ShopMenuTest&)> meet;
        bool visible;
    };
    const std::vector<Case> cases{
        {"none of the conditions", [](ShopMenuTest&) {}, false},
        {"an employee level unlocked by cards",
         [](ShopMenuTest& t) { t.runtime->employeesUnlockedLevels["EMPLOYEE_ANA"] = 1; }, true},
        {"the gacha tutorial completed", [](ShopMenuTest& t) { t.tutorials->completed.insert("GACHA"); },
         true},
        {"a tutorial running", [](ShopMenuTest& t) { t.tutorials->running = true; }, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // All three conditions are reset before each row; otherwise the employee level from the
        // second row would keep the section visible and the later rows would prove nothing.
        runtime->employeesUnlockedLevels.clear();
        tutorials->completed.clear();
        tutorials->running = false;
        row.meet(*this);
        view->Refresh();
        EXPECT_EQ(view->AreGachasVisible(), row.visible);
        EXPECT_EQ(Shown(view->gachasContainer), row.visible);
        EXPECT_EQ(Shown(*view->gachasButton), row.visible);
    }
}

// The records hold only the prices 10 and 40. The full price of 50 is five single spins, 5 x 10,
// shown beside the 40 actually asked.
TEST_F(ShopMenuTest, TheSpinsOfferOnlyTheFreeSpinDuringATutorialAndPriceFiveSpins) {
    EXPECT_FLOAT_EQ(static_cast<float>(spins->buyButton->Value()), 10.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(spins->buyMultipleButton->Value()), 40.0f);
    EXPECT_EQ(fullPrice->text, "50");

    // Set before opening, because the choice between the free and the paid buttons is checked
    // right after the shop opens.
    tutorials->running = true;
    Open();
    EXPECT_TRUE(Shown(*spins->freeButton));
    EXPECT_FALSE(Shown(*spins->buyButton));
    EXPECT_FALSE(Shown(*spins->buyMultipleButton));
    spins->freeButton->onClick.Invoke();
    rig.Steps(1);
    EXPECT_EQ(cards->opened, (std::vector<std::string>{"card_pack_free"}));

    // The shop is closed and opened again so that the buttons are chosen anew for the changed
    // tutorial state. The steps in between let the closing play out.
    controller->HideMenu();
    rig.Steps();
    tutorials->running = false;
    Open();
    EXPECT_FALSE(Shown(*spins->freeButton));
    EXPECT_TRUE(Shown(*spins->buyButton));
    spins->buyMultipleButton->onClick.Invoke();
    rig.Steps(1);
    // The list still begins with the free pack, so only the last entry is compared. The first
    // opening has not ended by now, which shows that a pending opening does not hold back another
    // spin.
    EXPECT_EQ(cards->opened.back(), "card_pack_multiple");
}

TEST_F(ShopMenuTest, OpenedOnItsGemsItStartsAtTheTopThenScrollsThereOnceShown) {
    controller->ShowOnGems();
    // A single step of zero time catches the shop after it was placed at the top and before the
    // scroll has moved it.
    rig.engine.Step(0.0f);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "opened at the top";
    rig.Steps(6);
    const float gems = framework::UIExtensions::GetScrollToCenterPos(*view->scrollRect, *view->gemsContainer);
    // Guards the next check: if the gems were centred at the top position, a shop that never
    // scrolled would pass as well.
    EXPECT_LT(gems, 1.0f);
    EXPECT_NEAR(Position(), gems, 1e-3f);
    // Looks through everything heard, since the focus event need not be the last one after an
    // opening.
    EXPECT_NE(std::ranges::find(rig.gameplayEvents->heard, "focus GEMS"), rig.gameplayEvents->heard.end());
    EXPECT_FALSE(view->ScrollTarget());
}

// While the shop is hidden there is room for one pending target, so the managers request replaces
// the gachas one. Opening uses it up and leaves the target empty. Once the shop is shown, a click
// on a tab starts its scroll without reopening.
TEST_F(ShopMenuTest, TabsScrollToTheirSectionsAndAHiddenShopKeepsOnlyTheLastRequest) {
    view->FocusOnGachas();
    view->FocusOnManagers();
    EXPECT_EQ(view->ScrollTarget().Get(), view->managersScrollReference.Get()) << "the newer request wins";
    Open();
    EXPECT_FALSE(view->ScrollTarget());
    view->gemsButton->onClick.Invoke();
    rig.Steps(4);
    EXPECT_NEAR(Position(),
                framework::UIExtensions::GetScrollToCenterPos(*view->scrollRect, *view->gemsContainer),
                1e-3f);
    EXPECT_EQ(rig.gameplayEvents->heard.back(), "focus GEMS");
}

// Needs no menu, so it skips the fixture and builds its own records and one bare widget for each
// row.
TEST(ShopManagerWidgetTexts, TheDescriptionTellsTheBonusAndTheHoursAway) {
    auto data = std::make_shared<game::VeskoGameStaticModel>();
    const auto manager = [&](const std::string& id, float value) {
        auto record = std::make_shared<mm::ManagerStaticModel>();
        record->id = id;
        record->value = value;
        data->managers[id] = record;
    };
    // A bonus is stored as a fraction: 0.1 reads "10%" as a percentage and "x1.1", which is 1 +
    // 0.1, as a factor. The offline manager's value is hours and is printed as it is, so 2 gives
    // "2".
    manager("PROFITS_MANAGER_1", 0.1f);
    manager("REPUTATION_MANAGER_1", 0.25f);
    manager("OFFLINE_MANAGER_1", 2);
    struct Case {
        std::vector<std::string> managers;
        std::string inApp;
        bool percent;
        std::string text;
    };
    // With two managers the bonus fills {0} and the hours fill {1}. A pack with a single manager
    // fills {0} alone and leaves "{1}" in the text, even when that manager is the offline one,
    // whose hours then take the first place.
    for (const Case& row :
         {Case{{"PROFITS_MANAGER_1", "OFFLINE_MANAGER_1"}, "advanced_pack", true, "10% 2"},
          Case{{"PROFITS_MANAGER_1", "OFFLINE_MANAGER_1"}, "advanced_pack", false, "x1.1 2"},
          Case{{"REPUTATION_MANAGER_1"}, "reputation_pack", false, "x1.25 {1}"},
          Case{{"OFFLINE_MANAGER_1"}, "offline_pack", false, "2 {1}"}}) {
        SCOPED_TRACE(row.text);
        // The second row stores its record under the same id as the first and replaces it, so rows
        // can share one data model.
        data->inApps[row.inApp] = InApp(row.inApp, "-", 0, row.managers);
        // A new engine for each row keeps the widgets apart; its objects go with it at the end of
        // the round.
        platform::Engine engine;
        auto object = engine.world().CreateGameObject("Item");
        auto item = object->AddComponent<ShopManagerWidget>();
        item->inAppStaticId = row.inApp;
        item->showBonusInPercent = row.percent;
        item->descLabel = engine.world().CreateGameObject("Desc", object)->AddComponent<platform::ui::Text>();
        // The label's text serves as the template, so it has to be in place before Initialize.
        item->descLabel->text = "{0} {1}";
        // The description comes from the static records and the label, so listener, shop and
        // localization can be null here.
        item->InjectServices(
            {.listener = nullptr, .shopService = nullptr, .gameStaticModel = data, .localization = nullptr});
        item->Initialize();
        EXPECT_EQ(item->Description(), row.text);
    }
}

}  // namespace
}  // namespace salon::ui::menus::shop
