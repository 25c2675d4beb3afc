/*
 * Gives the furniture-style menu tests a working menu without scenes or servers. The fakes at the
 * top replace outside services and write what they are asked to do into counters and text lines.
 * The rig's constructor fills the container, builds the menu tree, then joins menu and controller.
 * A test creates zones first, starts an offer if it needs one, opens the menu through the
 * controller and presses real buttons. Offer events travel through the offer listener to the
 * recording screens, which share one log with the rig.
 */
#pragma once

// The furniture-style menu under the salon interface of UiRig, built in code as its template is: both
// contents with their style lists over one style-widget template each, the zone buttons and the premium
// banner, over salon zones with fake views, fake currency, save, camera and gems shop.

#include <memory>
#include <string>
#include <vector>

#include "data/calls/CallInGame.h"
#include "data/gamedata/InGameStaticModel.h"
#include "data/save/ISaveService.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/game/offers/FlashOfferEventsListener.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/views/VeskoZoneView.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenu.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"
#include "salon/ui/wiring/FurnitureStyleScreens.h"
#include "services/purchases/IInGameSystem.h"

namespace furnituretest {

using Lines = std::vector<std::string>;
using salon::ui::menus::furniture::FurnitureStyleMenu;
using salon::ui::menus::furniture::FurnitureStyleMenuController;

// A clock that stands still until a test changes now, so countdowns can be checked to the second.
// Game time is fixed at zero and registered timers are dropped, so nothing scheduled through this
// service fires by itself.
struct Clock : modules::time::Primary::ITimeService {
    int now = 1'000'000;
    int RealTime() const override { return now; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return ""; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Zones live in a public vector which the rig appends to. Create and Remove do nothing, so that
// vector is the single source for the lookups.
struct ZoneList : modules::zones::Primary::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<modules::zones::ZoneController> Create(const std::string&, const std::string&) override {
        return nullptr;
    }
    void Remove(const std::string&) override {}
    std::shared_ptr<modules::zones::ZoneController> Find(const std::string& id) const override {
        // The first zone with the id wins, so a duplicate id would hide the later zone. An unknown
        // id gives null.
        for (const auto& zone : zones)
            if (zone->model()->id == id) return zone;
        return nullptr;
    }
    // The predicate is not applied: the whole list comes back in creation order. A caller that
    // needs a narrower or sorted set has to work on the result itself.
    std::vector<std::shared_ptr<modules::zones::ZoneController>> Find(const Predicate&) const override {
        return zones;
    }
    std::shared_ptr<modules::zones::ZoneController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    const std::vector<std::shared_ptr<modules::zones::ZoneController>>& Zones() const override {
        return zones;
    }
    std::vector<std::shared_ptr<modules::zones::ZoneController>> zones;
};

// Counts calls to Save and writes nothing. Loads and forced remote saves leave the counter alone,
// so a count of 1 means exactly one ordinary save request.
struct Saves : data::save::ISaveService {
    int saves = 0;
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

  protected:
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override { return {}; }
};

// Records where the camera is sent.
struct CameraMoves : modules::camera::Primary::ICameraService {
    platform::Ref<platform::SceneCamera> Camera() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void SetLimits(platform::Ref<platform::GameObject>, platform::Ref<platform::GameObject>) override {}
    std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3, float) override { return nullptr; }
    // Keeps the first four characters of the printed number, so 0.85, printed as 0.850000, is
    // logged as "zoom 0.85". Values that differ after the second decimal look the same in the log.
    void ZoomTo(float zoom, float) override { calls.push_back("zoom " + std::to_string(zoom).substr(0, 4)); }
    void CenterOnPoint(platform::Vector3, float, float) override {}
    // Of the centring calls, just this overload is logged. The x coordinate is cut to a whole
    // number, so zones in a camera test need x positions that differ by at least one unit.
    void CenterOn(platform::Vector3 point, float, float, float) override {
        calls.push_back("centre " + std::to_string(static_cast<int>(point.x)));
    }
    void Lock() override {}
    void LockOnElement(platform::Ref<platform::GameObject>) override {}
    void Unlock() override {}
    platform::Vector3 ViewportToWorldPoint(platform::Vector2) const override { return {}; }
    void HideCamera() override {}
    void ShowCamera() override {}
    Lines calls;
};

// Money and gems, both spendable.
struct Wallet : salon::rules::ICurrencyService {
    double money = 0;
    int gems = 0;
    // One line for each money payment, in order. Gem payments change the balance but leave no line
    // here.
    Lines spent;
    double MoneyAmount() const override { return money; }
    int GemsAmount() const override { return gems; }
    int ReputationAmount() const override { return 0; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string&, salon::rules::eCurrencyConcept) override {
        money += amount;
    }
    // Subtracts without checking the balance, so the caller has to ask CanAffordMoneyPrice first.
    // The line holds the amount cut to a whole number, the item and the numeric value of the
    // concept, as in "200 FurnitureStyle 4". Reordering the concept enum would therefore change
    // the expected text.
    void SpendMoney(double amount, const std::string& item, salon::rules::eCurrencyConcept tag) override {
        money -= amount;
        spent.push_back(std::to_string(static_cast<int>(amount)) + " " + item + " " +
                        std::to_string(static_cast<int>(tag)));
    }
    // A price equal to the balance is affordable. With 250 in the wallet, 200 passes and 300 does
    // not.
    bool CanAffordMoneyPrice(double price) const override { return price <= money; }
    void SpendGems(int amount) override { gems -= amount; }
    bool CanAffordGemsPrice(int price) const override { return price <= gems; }
    void AddReputation(int, const std::string&, salon::rules::eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return false; }
    void Save() override {}
    void Load() override {}
};

// The game server's answer to a gems purchase, given by the test.
struct GemsShop : services::purchases::IInGameSystem {
    Lines started;
    // The callback of the latest request. A second Purchase overwrites it, and End does not clear
    // it, so calling End twice runs the same callback twice.
    services::purchases::OnInGamePurchaseEnds pending;
    std::shared_ptr<data::gamedata::InGameStaticModel> InGame() const override { return nullptr; }
    // Reports success whatever End was given. The outcome a test chooses reaches the code through
    // the callback's result field.
    services::purchases::PURCHASE_RESULT LastPurchaseResult() const override {
        return services::purchases::PURCHASE_RESULT::SUCCESS;
    }
    void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel>, const std::string&,
                  services::purchases::OnPurchase) override {}
    void Purchase(std::shared_ptr<data::gamedata::InGameStaticModel> inGame, const std::string& context,
                  services::purchases::OnInGamePurchaseEnds onEnds) override {
        // Logged as product id and context, for example "gold_chair SHOP". A product without an id
        // is logged with a question mark. The product pointer itself must not be null.
        started.push_back(inGame->id.value_or("?") + " " + context);
        pending = std::move(onEnds);
    }
    // Runs the stored callback before returning, so its direct effects are visible at once, while
    // work left for later UI steps still needs ui.Steps. Without a started purchase this does
    // nothing.
    void End(int result) {
        data::calls::CallInGame call;
        call.result = result;
        if (pending) pending(call);
    }
};

// The UI's screens port, recording the HUD badge calls the test HUD cannot show.
struct RecordingScreens : salon::game::IFurnitureStyleScreens {
    RecordingScreens(platform::Ref<salon::ui::framework::VeskoUISystem> ui, std::shared_ptr<Lines> heard_)
        : real(std::move(ui)), heard(std::move(heard_)) {}
    void ShowFurnitureStyleMenu(salon::rules::VeskoZoneController& zone,
                                salon::game::FurnitureStyleMenuOptions options) override {
        real.ShowFurnitureStyleMenu(zone, std::move(options));
    }
    bool IsFurnitureStyleMenuVisible() const override { return real.IsFurnitureStyleMenuVisible(); }
    void RefreshFurnitureStyleMenu(bool banner) override {
        // Logged before the call is passed on, so this line precedes anything the refresh itself
        // may cause to be logged.
        heard->push_back("refresh menu");
        real.RefreshFurnitureStyleMenu(banner);
    }
    void ShowPremiumOffer(std::shared_ptr<salon::rules::FlashOfferController>) override {
        heard->push_back("show badge");
    }
    void HidePremiumOffer() override { heard->push_back("hide badge"); }
    salon::ui::FurnitureStyleScreens real;
    std::shared_ptr<Lines> heard;
};

// Owns the whole setup for one test. Its offer listener holds a callback with a pointer to this
// object, so a rig has to stay where it was constructed for as long as offers can raise events.
class FurnitureMenuRig {
  public:
    FurnitureMenuRig() {
        // The one gems product in the model. Its key has to equal the premiumStyleIngame value
        // that Zone writes, as this ties a premium style to its price of 50 gems.
        auto product = std::make_shared<data::gamedata::InGameStaticModel>();
        product->id = "gold_chair";
        product->resource = "gems";
        product->amount = 50;
        staticModel->inGames["gold_chair"] = product;
        purchases = std::make_shared<salon::game::purchases::PurchasesService>(
            salon::game::purchases::PurchasesService::Ports{
                .popups = {}, .inAppSystem = {}, .inGameSystem = gems, .gameStaticModel = staticModel});
        // All bindings come before Finalize, and Finalize comes before BuildMenu, because
        // StyleList hands the container's handle to each style list while the menu is being built.
        container->Bind<salon::ui::menus::furniture::IFurnitureStyleMenuEventsListener>().FromInstance(
            controller);
        container->Bind<salon::rules::ICurrencyService>().FromInstance(wallet);
        container->Bind<salon::game::VeskoGameStaticModel>().FromInstance(staticModel);
        container->Finalize();
        ui.ui->SetControllers({controller});
        // The screens are fetched through a callback each time the listener asks for them, so
        // replacing the screens member after construction would take effect for later events.
        offerEvents =
            std::make_shared<salon::game::offers::FlashOfferEventsListener>([this] { return screens; });
        gameRoot =
            ui.engine.world().CreateGameObject("GameRoot")->AddComponent<salon::game::root::GameSystem>();
        // Must come before the injections below: it assigns menu, which the controller receives
        // next. It also needs controller, staticModel and container, which are already in place by
        // now.
        BuildMenu();
        controller->InjectDependencies(menu, ui.ui);
        controller->InjectServices(
            {.currency = wallet, .analytics = nullptr, .purchases = purchases, .localization = nullptr});
        menu->InjectServices({.listener = controller,
                              .camera = camera,
                              .zones = zones,
                              .save = save,
                              .gameSystem = gameRoot,
                              .localization = nullptr});
        menu->InjectDependencies(ui.ui, ui.sounds);
        // Comes last, when both the controller and the menu have received their dependencies.
        controller->Initialize();
        salon.services->flashOfferViewsPool = nullptr;
    }

    // A built, selectable zone with styles "Style0".."Style<n-1>"; "Style<premium>" is its premium style
    // when given.
    std::shared_ptr<salon::rules::VeskoZoneController> Zone(const std::string& id, int styles = 3,
                                                            int premium = -1,
                                                            const std::vector<int>& prices = {100, 200, 300,
                                                                                              0}) {
        // With the default prices, style 0 costs 100, style 1 costs 200 and style 2 costs 300. The
        // fourth price, 0, belongs to style 3, which the tests use as a premium style sold for
        // gems instead.
        auto record = salontest::SalonRig::Record(id, 10, styles);
        record->zoneType = "ChairCut";
        record->localizationKey = id;
        record->unlockedByDefault = true;
        record->minLevelForSelect = 1;
        record->styleMoneyCost = prices;
        // Any negative value means no premium style, and both record fields stay unset. The number
        // is a style index, so 3 needs at least four styles: the names run from Style0 to Style3.
        if (premium >= 0) {
            record->premiumStyleName = "Style" + std::to_string(premium);
            record->premiumStyleIngame = "gold_chair";
        }
        auto zone = salon.Make(id, record);
        // Level 1 meets the minLevelForSelect of 1 set above. A test that wants an unbuilt zone
        // sets the level back to 0 on the returned zone.
        zone->model()->level = 1;
        // The view is bound before the zone joins the list. As views grows by one with each call,
        // views[0] belongs to the first zone a test made.
        views.push_back(salon.Bind(zone));
        zones->zones.push_back(zone);
        return zone;
    }

    // A running premium offer on the zone.
    std::shared_ptr<salon::game::offers::ZonePremiumStyleFlashOfferController> Offer(
        const std::shared_ptr<salon::rules::VeskoZoneController>& zone) {
        // Make the zones before calling this. The duration is in clock seconds: with the clock
        // untouched the banner starts at 3600, and moving now forward by 10 leaves 3590.
        auto record = std::make_shared<salon::rules::FlashOfferStaticModel>();
        record->id = "ZONE_PREMIUM_STYLE_OFFER";
        record->type = "ZonePremiumStyle";
        record->availabilityDuration = 3600;
        auto model = std::make_shared<salon::game::offers::ZonePremiumStyleFlashOfferModel>(record);
        auto offer = std::make_shared<salon::game::offers::ZonePremiumStyleFlashOfferController>(
            model, clock, offerEvents, nullptr, zones, nullptr);
        // Activation raises the offer event at once, so "show badge" is already in the heard log
        // when this method returns. Tests interested in later events clear the log first.
        offer->Activate();
        (void)zone;
        return offer;
    }

    // Goes through the controller's ShowMenu. Cutscene chooses the story content with its select
    // button, and onSelect is the callback for that choice. The five UI steps let the menu finish
    // appearing before the test looks at it.
    void Open(const std::shared_ptr<salon::rules::VeskoZoneController>& zone, bool banner = false,
              bool cutscene = false, std::function<void()> onSelect = {}) {
        salon::game::FurnitureStyleMenuOptions options;
        options.isCutscene = cutscene;
        options.showBanner = banner;
        options.onSelect = std::move(onSelect);
        controller->ShowMenu(zone, std::move(options));
        ui.Steps(5);
    }
    // Uses the menu's own close handler, so previews are put back and saving happens as for a
    // player's tap.
    void Close() {
        menu->OnCloseButtonClicked();
        ui.Steps(5);
    }
    // Both conditions are needed: the visibility flag tells what the menu believes, the active
    // object what is on screen.
    [[nodiscard]] bool IsOpen() const { return menu->IsVisible && menu->gameObject()->activeSelf(); }
    // Style indices in display order, read from whichever list the menu is using, so the same call
    // serves the normal and the cutscene content.
    [[nodiscard]] std::vector<int> Shown() const { return menu->StylesInUse()->ShownIndices(); }
    // Searches by style index and not by position. When the list shows 3, 0, 1, 2, asking for 3
    // returns the first widget. Empty references are skipped, and a style that is not shown gives
    // null.
    [[nodiscard]] salon::ui::menus::furniture::FurnitureStyleWidget* Widget(int styleIndex) const {
        for (const auto& widget : menu->StylesInUse()->Widgets())
            if (widget.Get() && widget->StyleIndex() == styleIndex) return widget.Get();
        return nullptr;
    }
    // The style has to be among those shown, because the result of Widget is used without a check.
    // The same holds for BuyStyle.
    void TapStyle(int styleIndex) { Widget(styleIndex)->styleButton->onClick.Invoke(); }
    void BuyStyle(int styleIndex) { Widget(styleIndex)->buyButton->onClick.Invoke(); }

    // Members are initialised in the order written here. The initialiser of screens reads ui.ui
    // and heard, so both have to stay above it.
    uitest::UiRig ui;
    salontest::SalonRig salon;
    std::shared_ptr<Lines> heard = std::make_shared<Lines>();
    std::shared_ptr<ZoneList> zones = std::make_shared<ZoneList>();
    std::shared_ptr<Saves> save = std::make_shared<Saves>();
    std::shared_ptr<CameraMoves> camera = std::make_shared<CameraMoves>();
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<GemsShop> gems = std::make_shared<GemsShop>();
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<salon::game::VeskoGameStaticModel> staticModel =
        std::make_shared<salon::game::VeskoGameStaticModel>();
    std::shared_ptr<salon::game::purchases::PurchasesService> purchases;
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>(ui.ui, heard);
    std::shared_ptr<salon::rules::Secondary::IFlashOfferEventsListener> offerEvents;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<FurnitureStyleMenuController> controller =
        std::make_shared<FurnitureStyleMenuController>();
    // Keeps the fake views alive and within reach of the tests, which read styleName to see what a
    // zone displays.
    std::vector<std::shared_ptr<salontest::FakeVeskoZoneView>> views;
    platform::Ref<salon::game::root::GameSystem> gameRoot;
    platform::Ref<FurnitureStyleMenu> menu;

  private:
    // Every node gets a RectTransform. Pass withImage when an Image will be fetched with
    // GetComponent afterwards, as for the style picture and the banner icon, or when the node is a
    // button that needs a graphic.
    platform::Ref<platform::GameObject> Node(const platform::Ref<platform::GameObject>& parent,
                                             const std::string& name, bool withImage = false) {
        auto object = ui.engine.world().CreateGameObject(name, parent);
        object->AddComponent<platform::ui::RectTransform>();
        if (withImage) object->AddComponent<platform::ui::Image>();
        return object;
    }

    // Called once for each content, so the normal and the cutscene list have separate templates
    // and share nothing but the container.
    platform::Ref<salon::ui::menus::furniture::FurnitureStylesDisplayerWidget> StyleList(
        const platform::Ref<platform::GameObject>& parent, const std::string& name) {
        using namespace salon::ui::menus::furniture;
        auto list = Node(parent, name)->AddComponent<FurnitureStylesDisplayerWidget>();
        auto content = Node(list->gameObject(), "Content");
        // One node plays both parts: it is the content that scrolls and the parent of the style
        // widgets.
        list->scrollContent = content->GetComponent<platform::ui::RectTransform>();
        list->stylesParent = content;
        auto templateObject = Node(list->gameObject(), "StyleTemplate");
        // The template is kept inactive so that it does not appear as a style of its own beside
        // the real ones.
        templateObject->SetActive(false);
        auto widget = templateObject->AddComponent<FurnitureStyleWidget>();
        widget->styleImage = Node(templateObject, "Image", true)->GetComponent<platform::ui::Image>();
        widget->styleButton = Node(templateObject, "Picture", true)->AddComponent<core::ui::ButtonBase>();
        widget->buyButton =
            Node(templateObject, "Buy", true)->AddComponent<salon::ui::framework::BuyStyleButton>();
        // The label is set by its field name through the test helper, unlike the members assigned
        // directly around it. Renaming the field means changing this string too.
        uitest::SetField(*widget->buyButton, "_valueLabel",
                         Node(widget->buyButton->gameObject(), "Price")->AddComponent<platform::ui::Text>());
        widget->selectionOutline = Node(templateObject, "Outline");
        widget->ownedIcon = Node(templateObject, "Owned");
        list->styleWidgetTemplate = widget;
        // The container is handed over after the template and the parent node are set, so the list
        // is complete by then.
        list->InjectContainer(container->handle());
        return list;
    }

    void BuildMenu() {
        using namespace salon::ui::menus::furniture;
        auto menuObject = Node(ui.root, "FurnitureStyleMenu");
        // Switched off before any child is added, so the menu starts hidden and IsOpen is false
        // until ShowMenu runs.
        menuObject->SetActive(false);
        auto inGame = Node(menuObject, "InGame");
        auto inGameTitle = Node(inGame, "Title")->AddComponent<platform::ui::Text>();
        auto inGameStyles = StyleList(inGame, "Styles");
        auto next = Node(inGame, "Next", true)->AddComponent<core::ui::ButtonBase>();
        auto prev = Node(inGame, "Prev", true)->AddComponent<core::ui::ButtonBase>();
        auto bannerObject = Node(inGame, "Banner");
        auto banner = bannerObject->AddComponent<PremiumStyleBannerWidget>();
        banner->canvasGroup = bannerObject->AddComponent<platform::ui::CanvasGroup>();
        banner->buyButton =
            Node(bannerObject, "Buy", true)->AddComponent<salon::ui::framework::BuyStyleButton>();
        // The banner sells for gems, so the currency is set here by hand, as a prefab would hold
        // it. The price, 50, comes from the product in staticModel.
        banner->buyButton->currencyType = salon::ui::framework::BuyButton::eCurrencyType::GEMS;
        banner->closeButton = Node(bannerObject, "Close", true)->AddComponent<core::ui::ButtonBase>();
        banner->styleIcon = Node(bannerObject, "Icon", true)->GetComponent<platform::ui::Image>();
        banner->nameLabel = Node(bannerObject, "Name")->AddComponent<platform::ui::Text>();
        banner->timerLabel = Node(bannerObject, "Timer")->AddComponent<platform::ui::Text>();
        banner->InjectServices(nullptr, controller, staticModel, nullptr);
        auto cutscene = Node(menuObject, "Cutscene");
        auto cutsceneTitle = Node(cutscene, "Title")->AddComponent<platform::ui::Text>();
        auto cutsceneStyles = StyleList(cutscene, "Styles");
        auto select = Node(cutscene, "Select", true)->AddComponent<core::ui::ButtonBase>();
        // The menu component is added after its children exist, and the assignments below then
        // connect them. A new child of the menu needs both a node above and an assignment here.
        menu = menuObject->AddComponent<FurnitureStyleMenu>();
        menu->inGameContent = inGame;
        menu->inGameTitle = inGameTitle;
        menu->inGameStyles = inGameStyles;
        menu->nextButton = next;
        menu->prevButton = prev;
        menu->premiumBanner = banner;
        menu->cutsceneContent = cutscene;
        menu->cutsceneTitle = cutsceneTitle;
        menu->cutsceneStyles = cutsceneStyles;
        menu->selectButton = select;
        uitest::SetField(*menu, "_showHeader", true);
    }
};

}  // namespace furnituretest
