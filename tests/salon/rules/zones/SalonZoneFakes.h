/*
 * Makes salon zones without a scene. SalonRig wires real sub-controllers and a real upgrades
 * service to fake currency and records; Make() builds and initialises a zone over a record, and
 * Bind() attaches a fake view. The views write their draws to the rig's one log, so tests can
 * check calls and their order across zones. Upgrade records have to be added before a zone that
 * lists them is made.
 */
#pragma once

// A fake salon zone view, fake ports and a rig that makes salon zones over them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneDefaultSettings.h"
#include "modules/zones/ZoneFakes.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/upgrades/Secondary/IUpgradesStaticModelsService.h"

namespace salontest {

using namespace salon::rules;
using Lines = std::vector<std::string>;

// Shows visual level = level (no overrides) and records every draw as "<id>: <call>".
struct FakeVeskoZoneView : Secondary::IVeskoZoneView {
    FakeVeskoZoneView(std::string id_, std::shared_ptr<Lines> log_)
        : id(std::move(id_)), log(std::move(log_)) {}

    std::string Id() const override { return id; }
    std::string TemplateId() const override { return id; }
    int InitialLevel() const override { return 0; }
    platform::Ref<IZoneView> ParentZoneView() const override { return nullptr; }
    const SlotViews* Slots() const override { return &slots; }
    void Initialize() override {}
    void Dispose() override {}
    // The style is read at the time of the call: level 3 with Style1 ends in "ShowLevel 3 Style1",
    // while an unset style leaves a trailing space that an expected line must include.
    void ShowLevel(int level) override {
        visualLevel = level;
        Note("ShowLevel " + std::to_string(level) + " " + styleName);
    }
    void ShowBuilding() override { Note("ShowBuilding"); }
    // Not logged, so progress updates do not land between the draws a test compares.
    void ShowBuildingProgress(float) override {}
    void Show() override {}
    void Hide() override {}
    void OnUseStarted() override {}
    void OnUseFinished() override {}
    void SetVisualOverrides(const std::vector<int>&) override {}
    void ClearVisualOverrides() override {}
    void RefreshSlots() override {}

    std::string InitialStyleName() const override { return "Initial"; }
    std::string StyleName() const override { return styleName; }
    // Stored without a log line; the name becomes visible in the next ShowLevel entry.
    void SetStyleName(const std::string& name) override { styleName = name; }
    bool ForceViewRefresh() const override { return force; }
    void SetForceViewRefresh(bool value) override { force = value; }
    int VisualLevel() const override { return visualLevel; }
    int CurrentLevel() const override { return currentLevel; }
    void SetCurrentLevel(int level) override { currentLevel = level; }
    std::optional<platform::Vector3> FlashOfferPoint() const override { return offerPoint; }
    void ShowStylePlaceholder(const std::string& name) override { Note("Preview " + name); }
    // Takes over the given style; without that a later ShowLevel would log the former one. The
    // entry itself leaves the name out.
    void HideStylePlaceholder(const std::string& name) override {
        styleName = name;
        Note("HidePreview");
    }

    // Appends, so repeated calls add up. The slots made in one call share the given type.
    void AddSlots(int count, int type = 0) {
        for (int i = 0; i < count; ++i) slots.push_back(std::make_shared<zonetest::FakeSlotView>(type));
    }
    // Can be const because it changes the shared log and not the view itself.
    void Note(const std::string& call) const { log->push_back(id + ": " + call); }

    std::string id;
    std::shared_ptr<Lines> log;
    SlotViews slots;
    std::string styleName;
    bool force = false;
    int visualLevel = 0;
    int currentLevel = 0;
    std::optional<platform::Vector3> offerPoint;
};

// Money only: enough for the upgrades' price checks.
struct FakeCurrency : ICurrencyService {
    double money = 0;
    double MoneyAmount() const override { return money; }
    int GemsAmount() const override { return 0; }
    int ReputationAmount() const override { return 0; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string&, eCurrencyConcept) override { money += amount; }
    // Takes the amount without a check, so money goes below zero if the caller did not ask
    // CanAffordMoneyPrice() first.
    void SpendMoney(double amount, const std::string&, eCurrencyConcept) override { money -= amount; }
    // A price equal to the balance is affordable, so an upgrade whose price was left at 0 passes
    // even with money 0.
    bool CanAffordMoneyPrice(double price) const override { return price <= money; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return false; }
    void AddReputation(int, const std::string&, eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return false; }
    void Save() override {}
    void Load() override {}
};

struct UpgradeRecords : Secondary::IUpgradesStaticModelsService {
    // Returned by reference, so a holder of the map also sees records added later; the map lives
    // as long as this object.
    const std::map<std::string, std::shared_ptr<const UpgradeStaticModel>>& Upgrades() const override {
        return byId;
    }
    // Thresholds given; bonus arrays and prices left at 0 unless set afterwards.
    std::shared_ptr<UpgradeStaticModel> Add(const std::string& id, std::vector<int> thresholds) {
        auto record = std::make_shared<UpgradeStaticModel>();
        record->id = id;
        // The last threshold is the maximum: {10, 25, 50} gives 50, an empty list 0. It must be
        // read before the next line moves the list away.
        record->maxLevel = thresholds.empty() ? 0 : thresholds.back();
        record->levelsThresholds = std::move(thresholds);
        byId[id] = record;
        return record;
    }
    // The values are const here, yet Add() returns the same record as editable, so a test can
    // still fill in prices and bonuses.
    std::map<std::string, std::shared_ptr<const UpgradeStaticModel>> byId;
};

struct SalonRig {
    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    std::shared_ptr<modules::zones::ZoneDefaultSettings> settings =
        std::make_shared<modules::zones::ZoneDefaultSettings>(std::vector<float>{1.0f});
    std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories;
    std::shared_ptr<FakeCurrency> currency = std::make_shared<FakeCurrency>();
    std::shared_ptr<UpgradeRecords> upgrades = std::make_shared<UpgradeRecords>();
    // Handed to the zones by pointer. A test that needs more in it, such as an upgrades listener,
    // puts it here before Make().
    std::shared_ptr<VeskoZoneServices> services = std::make_shared<VeskoZoneServices>();

    SalonRig() {
        modules::zones::ZoneServices module;
        module.settings = settings;
        module.slotControllerFactory =
            std::make_shared<modules::zones::SlotControllerDefaultFactory>(nullptr);
        // A fixed seed, so random choices repeat between runs.
        module.random = std::make_shared<platform::Random>(3);
        factories = std::make_shared<const modules::zones::ZoneSubControllerFactories>(
            modules::zones::MakeDefaultSubControllerFactories(module));
        // Shares upgrades and currency with the rig, so records added after this constructor are
        // still found when a zone is made.
        services->upgradesService = std::make_shared<UpgradesService>(upgrades, currency, nullptr);
    }

    // Keeps styles and styleNames equal in length: styles 2 yields Style0 and Style1, and the
    // default 0 leaves the names empty.
    static std::shared_ptr<VeskoZoneStaticModel> Record(const std::string& id, int maxLevel = 10,
                                                        int styles = 0) {
        auto record = std::make_shared<VeskoZoneStaticModel>();
        record->id = id;
        record->maxLevel = maxLevel;
        record->styles = styles;
        for (int i = 0; i < styles; ++i) record->styleNames.push_back("Style" + std::to_string(i));
        return record;
    }

    // Zone can be another controller class if it takes the same four constructor arguments. The
    // zone is returned initialised but without a view, so Bind() comes next where draws matter.
    template <class Zone = VeskoZoneController>
    std::shared_ptr<Zone> Make(const std::string& id, std::shared_ptr<const VeskoZoneStaticModel> record) {
        auto zone = std::make_shared<Zone>(std::make_shared<VeskoZoneModel>(id, std::move(record)), settings,
                                           factories, services);
        zone->Initialize();
        return zone;
    }

    // Adds the slots before BindView(), so the zone is bound to the full list. The view carries
    // the model's id, which marks its lines in the shared log.
    std::shared_ptr<FakeVeskoZoneView> Bind(const std::shared_ptr<VeskoZoneController>& zone, int slots = 0) {
        auto view = std::make_shared<FakeVeskoZoneView>(zone->model()->id, log);
        view->AddSlots(slots);
        zone->BindView(view);
        return view;
    }
};

}  // namespace salontest
