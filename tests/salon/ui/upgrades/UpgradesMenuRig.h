/*
 * Builds a working upgrades menu in code and joins it to real zones, so a test can write upgrades,
 * put them in a zone, open the menu on it and press its buttons by screen position. The
 * constructor sets up the rules, the widget tree and the controller, in that order. Zone records
 * pass through a map that the factories read when the zones system creates a zone, so a record
 * must be there first. Currency, saves, analytics and level locks are fakes that a test can read
 * or change through the rig's fields.
 */
#pragma once

// The upgrades menu under the salon interface of UiRig, built in code as its template would be: a list of
// one element template with a pressable upgrade button, over upgradeable zones of a real zones system with
// fake currency, save and analytics.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/save/ISaveService.h"
#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/values/Rect.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/menus/upgrades/UpgradesMenu.h"
#include "salon/ui/menus/upgrades/UpgradesMenuController.h"

namespace upgradestest {

using salon::rules::UpgradeableZoneController;
using salon::ui::menus::upgrades::UpgradesMenu;
using salon::ui::menus::upgrades::UpgradesMenuController;

// Counts plain saves only; a forced remote save leaves the number alone. The listeners passed in
// are never called back, so nothing should wait for a save to report its end.
struct CountingSave : data::save::ISaveService {
    int saves = 0;
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

  protected:
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override { return {}; }
};

// Each design event as "name|category,category,...".
struct RecordingAnalytics : core::analytics_events::IAnalyticsProvider {
    std::vector<std::string> events;
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const core::analytics_events::IEvent& event) override {
        // Events of another kind are refused with false and leave no entry, so `events` holds
        // design events alone, in the order they were sent.
        const auto* design = dynamic_cast<const core::analytics_events::DesignEvent*>(&event);
        if (!design) return false;
        // A missing name is written as "?" and missing categories leave nothing after the bar.
        // Each category brings its own comma, so two of them read "name|a,b," with one at the end.
        std::string line = design->Name.value_or("?") + "|";
        for (const auto& category : design->Categories.value_or(std::vector<std::string>{}))
            line += category + ",";
        events.push_back(line);
        return true;
    }
};

// Levels at or above `lockedFrom` are locked.
struct LevelLock : salon::rules::Secondary::IUpgradeRequisitesService {
    // The default lies far above the levels used here, so nothing is locked until a test lowers
    // it: 3 leaves levels 0 to 2 open. It is read at each question, so a change counts from the
    // next one.
    int lockedFrom = 1000;
    bool MeetRequirements(const UpgradeableZoneController*, const salon::rules::UpgradeController&,
                          int level) const override {
        return level < lockedFrom;
    }
};

// Upgradeable zones from records by template id.
struct UpgradeableZoneFactories : modules::zones::Secondary::IZoneModelFactory,
                                  modules::zones::Secondary::IZoneControllerFactory {
    // Keeps a reference, so the salon rig must outlive the factories.
    explicit UpgradeableZoneFactories(salontest::SalonRig& rig_) : rig(rig_) {}
    std::shared_ptr<modules::zones::ZoneModel> Create(const std::string& id,
                                                      const std::string& templateId) override {
        // An unknown template id throws std::out_of_range, so the record has to be in the map
        // before the zones system asks for its zone.
        return std::make_shared<salon::rules::VeskoZoneModel>(id, records.at(templateId));
    }
    std::shared_ptr<modules::zones::ZoneController> Create(
        std::shared_ptr<modules::zones::ZoneModel> model) override {
        // The static cast is sound because the Create above makes every model as a VeskoZoneModel;
        // a model from another source would break it.
        return std::make_shared<UpgradeableZoneController>(
            std::static_pointer_cast<salon::rules::VeskoZoneModel>(model), rig.settings, rig.factories,
            rig.services);
    }
    salontest::SalonRig& rig;
    std::map<std::string, std::shared_ptr<salon::rules::VeskoZoneStaticModel>> records;
};

class UpgradesMenuRig {
  public:
    UpgradesMenuRig() {
        // The upgrades service is replaced before any zone exists, so each zone made through the
        // rig works with `lock` and the fake currency.
        salon.services->upgradesService =
            std::make_shared<salon::rules::UpgradesService>(salon.upgrades, salon.currency, lock);
        // Lets simulated mouse presses find the graphics under the root.
        ui.root->AddComponent<platform::ui::GraphicRaycaster>();
        // Must come before the injections below, which use the `menu` that it creates.
        BuildMenu();
        controller->InjectDependencies(menu, ui.ui);
        controller->InjectServices(
            {.currency = salon.currency, .save = save, .gameRoot = {}, .analytics = analytics});
        // The list took the container's handle in BuildMenu, before this binding was made. What
        // matters is that the binding is in place before the first Open.
        container->Bind<salon::ui::menus::upgrades::IUpgradesMenuEventsListener>().FromInstance(controller);
        menu->InjectServices(zones, nullptr, nullptr);
        menu->InjectDependencies(ui.ui, ui.sounds);
        controller->Initialize();
    }

    // An upgrade record: price 10 at level 0, then 10 more per level; one threshold at `maxLevel`.
    std::shared_ptr<salon::rules::UpgradeStaticModel> Upgrade(const std::string& id, int maxLevel,
                                                              const std::string& systemType = "Global") {
        // With base cost 10 and factor 10, the step from level 2 costs 10 + 2 * 10 = 30. The
        // record returned is still open to change, so a test can add an icon or an order before it
        // makes the zone.
        auto record = salon.upgrades->Add(id, {maxLevel});
        record->baseCost = 10;
        record->costLevelFactor = 10;
        record->multiplierFactor = 1;
        record->systemType = systemType;
        record->localizationKey = id;
        // A single bonus, for the single threshold passed to Add above.
        record->bonusPerThreshold = {1};
        return record;
    }

    // A built (or unbuilt) selectable zone with these upgrades.
    std::shared_ptr<UpgradeableZoneController> Zone(const std::string& id,
                                                    const std::vector<std::string>& upgrades,
                                                    const std::string& zoneType = "ChairCut",
                                                    bool built = true) {
        auto record = salontest::SalonRig::Record(id);
        record->zoneType = zoneType;
        record->workArea = "ZezuvIder";
        record->upgrades = upgrades;
        record->unlockedByDefault = true;
        record->minLevelForSelect = 1;
        // The zone's id doubles as its template id, and the record is stored just before Create
        // looks it up. Using an id again replaces the record for zones made afterwards.
        factories->records[id] = record;
        // Null when the system makes no zone or one of another kind; the caller then gets null as
        // well.
        auto zone = std::dynamic_pointer_cast<UpgradeableZoneController>(zones->Create(id, id));
        // The level is written straight to the model, so building costs nothing. Level 1 just
        // meets the minLevelForSelect set above, while an unbuilt zone at 0 stays below it.
        if (zone) zone->model()->level = built ? 1 : 0;
        return zone;
    }

    // The result of Show is dropped on purpose and a few frames are run instead, so a test can
    // look at the menu right after this returns.
    void Open(const std::shared_ptr<UpgradeableZoneController>& zone) {
        (void)controller->Show(zone);
        ui.Steps(5);
    }
    void Close() {
        // Goes through the menu's own close handler, as its close button would, and not through
        // the controller.
        menu->OnCloseButtonClicked();
        ui.Steps(5);
    }
    // Both must hold: the menu's own flag and its object being active.
    [[nodiscard]] bool IsOpen() const { return menu->IsVisible && menu->gameObject()->activeSelf(); }
    [[nodiscard]] std::vector<platform::Ref<salon::ui::menus::upgrades::UpgradeElementWidget>> Elements()
        const {
        return menu->upgradesDisplayerWidget->Elements();
    }

    // Screen point of the upgrade button (the same for every element).
    static constexpr platform::Vector2 kButtonPoint{500, 300};

    // Declaration order is construction order: `factories` refers to `salon`, and `zones` takes
    // `factories`. The interface comes first and so is destroyed last, after the references to its
    // objects.
    uitest::UiRig ui;
    salontest::SalonRig salon;
    std::shared_ptr<LevelLock> lock = std::make_shared<LevelLock>();
    std::shared_ptr<UpgradeableZoneFactories> factories = std::make_shared<UpgradeableZoneFactories>(salon);
    // The same object is passed twice because it makes both the models and the controllers.
    std::shared_ptr<modules::zones::ZonesSystem> zones =
        std::make_shared<modules::zones::ZonesSystem>(factories, factories);
    std::shared_ptr<CountingSave> save = std::make_shared<CountingSave>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<UpgradesMenuController> controller = std::make_shared<UpgradesMenuController>();
    // Empty until BuildMenu runs in the constructor, as are the two buttons below.
    platform::Ref<UpgradesMenu> menu;
    platform::Ref<core::ui::ButtonBase> previousButton;
    platform::Ref<core::ui::ButtonBase> nextButton;

  private:
    platform::Ref<platform::GameObject> Node(const platform::Ref<platform::GameObject>& parent,
                                             const std::string& name, platform::Rect placement,
                                             bool withImage = false) {
        auto object = ui.engine.world().CreateGameObject(name, parent);
        auto rect = object->AddComponent<platform::ui::RectTransform>();
        // With anchors and pivot in the lower left corner, a placement is simply an offset from
        // the parent's corner. The name label at y 300 inside the info panel at 1400 therefore
        // starts at 1700 on the screen.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = placement.min();
        rect->sizeDelta = placement.size();
        // An image gives the object a graphic that a press can hit, so the objects meant to be
        // pressed ask for one.
        if (withImage) object->AddComponent<platform::ui::Image>();
        return object;
    }

    void BuildMenu() {
        using namespace salon::ui::menus::upgrades;
        const platform::Rect screen{0, 0, 1000, 2000};
        auto menuObject = Node(ui.root, "UpgradesMenu", screen);
        // Inactive while its parts are put together, so IsOpen is false until the menu is shown.
        menuObject->SetActive(false);

        auto navigation =
            Node(menuObject, "Navigation", screen)->AddComponent<UpgradeablesNavigationWidget>();
        // Covers x 0 to 100 and y 1800 to 1900, so a press at (50, 1850) hits it; the next
        // button's middle is (950, 1850).
        previousButton = Node(navigation->gameObject(), "Previous", {0, 1800, 100, 100}, true)
                             ->AddComponent<core::ui::ButtonBase>();
        nextButton = Node(navigation->gameObject(), "Next", {900, 1800, 100, 100}, true)
                         ->AddComponent<core::ui::ButtonBase>();
        navigation->previousButton = previousButton;
        navigation->nextButton = nextButton;

        auto info = Node(menuObject, "Info", {0, 1400, 1000, 400})->AddComponent<UpgradeableInfoWidget>();
        auto flow = Node(info->gameObject(), "Flow", {0, 0, 1000, 200});
        info->flowLayoutGroup = flow->AddComponent<platform::ui::LayoutGroup>();
        auto dataTemplate = Node(info->gameObject(), "DataTemplate", {0, 0, 200, 100});
        // The template itself stays hidden, so what a test sees active is the widgets made for the
        // opened zone.
        dataTemplate->SetActive(false);
        auto data = dataTemplate->AddComponent<UpgradeableDataWidget>();
        // Three tabs, as many as the largest case has categories: basic, advanced and elaborate.
        for (int i = 0; i < 3; ++i) {
            auto tab = Node(dataTemplate, "Category" + std::to_string(i), {0, 0, 60, 40});
            auto category = tab->AddComponent<CategoryEnhancedWidget>();
            category->percentageLabel =
                Node(tab, "Percentage", {0, 0, 60, 40})->AddComponent<platform::ui::Text>();
            data->categoryWidgets.push_back(category);
        }
        // Node has already added the image here, so it is fetched and not added a second time.
        data->percentageImage =
            Node(dataTemplate, "PercentageImage", {0, 0, 60, 40}, true)->GetComponent<platform::ui::Image>();
        data->percentageLabel =
            Node(dataTemplate, "PercentageLabel", {0, 0, 60, 40})->AddComponent<platform::ui::Text>();
        data->typeLabel = Node(dataTemplate, "TypeLabel", {0, 0, 60, 40})->AddComponent<platform::ui::Text>();
        info->dataWidgetTemplate = data;
        info->nameLabel =
            Node(info->gameObject(), "Name", {0, 300, 1000, 100})->AddComponent<platform::ui::Text>();
        info->levelLabel =
            Node(info->gameObject(), "Level", {0, 200, 1000, 100})->AddComponent<platform::ui::Text>();

        auto list = Node(menuObject, "List", {0, 0, 1000, 1400})->AddComponent<UpgradesDisplayerWidget>();
        list->elementsContainer = Node(list->gameObject(), "Elements", {0, 0, 1000, 1400});
        auto elementTemplate = Node(list->gameObject(), "ElementTemplate", {0, 0, 1000, 1400});
        elementTemplate->SetActive(false);
        auto element = elementTemplate->AddComponent<UpgradeElementWidget>();
        // The middle of this rectangle is (500, 300), the same as kButtonPoint. Both the list and
        // the template start at the screen's corner, so no offset comes in between; move one and
        // the other must follow.
        element->upgradeButton = Node(elementTemplate, "Button", {400, 250, 200, 100}, true)
                                     ->AddComponent<salon::ui::framework::UpgradeButton>();
        element->levelLabel =
            Node(elementTemplate, "Level", {0, 0, 200, 50})->AddComponent<platform::ui::Text>();
        list->elementTemplate = element;
        auto filter =
            Node(list->gameObject(), "Filter", {0, 1300, 1000, 100})->AddComponent<UpgradesFilterWidget>();
        // The two halves meet at x 500 with no gap, so a press anywhere along the bar falls on one
        // of the filter buttons.
        filter->haircutsFilterButton = Node(filter->gameObject(), "Haircuts", {0, 0, 500, 100}, true)
                                           ->AddComponent<UpgradesFilterButton>();
        filter->beardsFilterButton = Node(filter->gameObject(), "Beards", {500, 0, 500, 100}, true)
                                         ->AddComponent<UpgradesFilterButton>();
        list->filterWidget = filter;
        list->InjectContainer(container->handle());

        // This group and the next lie on the same strip as the filter bar. They are built without
        // an image, so they offer no graphic of their own to a press meant for the filter buttons.
        auto shampoo = Node(menuObject, "ShampooWarning", {0, 1300, 1000, 100});
        auto cutsFilter = Node(menuObject, "CutsFilter", {0, 1300, 1000, 100});
        // Added once its child widgets exist, so the fields below can be filled at once.
        menu = menuObject->AddComponent<UpgradesMenu>();
        menu->shampooWarningGroup = shampoo->AddComponent<platform::ui::CanvasGroup>();
        menu->cutsFilterGroup = cutsFilter->AddComponent<platform::ui::CanvasGroup>();
        menu->navigationWidget = navigation;
        menu->infoWidget = info;
        menu->upgradesDisplayerWidget = list;
        // The field is reached by its name, so this string must change along with the member if
        // that is ever renamed.
        uitest::SetField(*menu, "_showHeader", true);
    }
};

}  // namespace upgradestest
