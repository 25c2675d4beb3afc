/*
 * Drives the zones listener proxy with fakes that write short entries into one shared list, so a
 * test can check both which steps ran and in what order. The fixture fills a bundle of services, a
 * test adjusts flags or adds services, and Proxy() then builds the object under test from that
 * bundle. Finished builds are followed through the capacity recount, path rebuild, save, sound,
 * effect, prop people and level-up event, and through the level statistics. Taps are judged by the
 * log and by the menu callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/ISoundService.h"
#include "data/save/ISaveService.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/styles/StyleFakes.h"
#include "salon/rules/vfx/IVfxService.h"
#include "salon/rules/vfx/Vfx.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::zones {
namespace {

using Heard = std::shared_ptr<std::vector<std::string>>;

// Like the other recording fakes, it holds a shared pointer to the fixture's list, so entries of
// different services land in one sequence.
struct Pathfinding : modules::city::Secondary::ICityPathfindingSystem {
    explicit Pathfinding(Heard h) : heard(std::move(h)) {}
    void Rebuild() override { heard->push_back("rebuild"); }
    Heard heard;
};

// Only Save leaves an entry. A remote save or a load would stay silent, so counting "save" counts
// ordinary saves alone.
struct Saves : data::save::ISaveService {
    explicit Saves(Heard h) : heard(std::move(h)) {}
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { heard->push_back("save"); }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    [[nodiscard]] std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return nullptr;
    }
    Heard heard;
};

// Acts as the gate for saving: the proxy sees SaveAllowed, and a test flips the flag through the
// fixture's own pointer to the same object.
struct ZonesSave : rules::Secondary::IZonesSystemSaveService {
    [[nodiscard]] bool SaveAllowed() const override { return allowed; }
    void Load(const Records&) override {}
    [[nodiscard]] Records Save() override { return {}; }
    bool allowed = true;
};

struct Props : rules::IPropPeopleSystem {
    explicit Props(Heard h) : heard(std::move(h)) {}
    [[nodiscard]] std::vector<std::shared_ptr<rules::VeskoPeopleController>> PropPeople() const override {
        return {};
    }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshPropPeople() override { heard->push_back("prop people"); }
    Heard heard;
};

// Overrides just the level-up event of the shared gameplay fake and puts the zone id in the entry,
// which shows that the right zone was passed on.
struct Events : styletest::Gameplay {
    explicit Events(Heard h) : heard(std::move(h)) {}
    void OnZoneLevelUp(rules::VeskoZoneController& zone) override {
        heard->push_back("level up " + zone.model()->id);
    }
    Heard heard;
};

struct Sounds : core::audio::ISoundService {
    explicit Sounds(Heard h) : heard(std::move(h)) {}
    [[nodiscard]] bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    [[nodiscard]] float Volume() const override { return 1.0f; }
    void SetVolume(float) override {}
    void PlaySound(const std::string& name) override { heard->push_back("sound " + name); }
    Heard heard;
};

struct Effects : rules::IVfxService {
    explicit Effects(Heard h) : heard(std::move(h)) {}
    void Initialize() override {}
    void Dispose() override {}
    // Returns an empty reference, so the proxy has to cope with an effect that has no object
    // behind it.
    platform::Ref<rules::Vfx> SpawnVfx(rules::eVfxType) override {
        heard->push_back("vfx");
        return {};
    }
    void DespawnVfx(rules::eVfxType, const platform::Ref<rules::Vfx>&) override {}
    Heard heard;
};

// Only the offers map and the lookup by id give results; the lookups by filter find nothing
// whatever the map holds.
struct OfferSystem : rules::IFlashOfferSystem {
    [[nodiscard]] const OfferMap& Offers() const override { return offers; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Refresh() override {}
    [[nodiscard]] std::shared_ptr<rules::FlashOfferController> Find(const std::string& id) const override {
        // The count comes first because at() throws for an id that is not in the map.
        return offers.count(id) != 0 ? offers.at(id) : nullptr;
    }
    [[nodiscard]] std::vector<std::shared_ptr<rules::FlashOfferController>> Find(
        const Filter&) const override {
        return {};
    }
    [[nodiscard]] std::shared_ptr<rules::FlashOfferController> FindFirst(const Filter&) const override {
        return nullptr;
    }
    OfferMap offers;
};

class VeskoZonesEventsListenerProxyTest : public testing::Test {
  public:
    // The services for the zones system, the flash offers and the style menu stay unset here.
    // Tests about taps fill in those they need before calling Proxy().
    VeskoZonesEventsListenerProxyTest() {
        services.pathfinding = std::make_shared<Pathfinding>(heard);
        services.save = std::make_shared<Saves>(heard);
        services.zonesSave = zonesSave;
        services.propPeople = std::make_shared<Props>(heard);
        services.gameplayEvents = std::make_shared<Events>(heard);
        services.sounds = std::make_shared<Sounds>(heard);
        services.vfx = std::make_shared<Effects>(heard);
        services.statistics = statistics;
        // The callbacks capture the fixture and read its flags when called, so a flag changed
        // after the proxy was built still takes effect.
        services.isCutsceneRunning = [this] { return cutscene; };
        services.isUpgradesMenuVisible = [this] { return upgradesMenu; };
        services.recountEmployeeCapacity = [this] { heard->push_back("capacity"); };
    }

    // Makes a zone with its own record, named after the zone: "chair_1" gets the record
    // "B_chair_1". The level is written straight into the model, so no upgrade runs and nothing is
    // added to the heard list by it.
    std::shared_ptr<rules::VeskoZoneController> Zone(const std::string& id, int level,
                                                     const std::string& type = "ChairCut") {
        auto record = salontest::SalonRig::Record("B_" + id, 5);
        record->zoneType = type;
        auto zone = rig.Make(id, record);
        zone->model()->level = level;
        return zone;
    }

    // Binds a scene view whose build effect is on or off.
    void BindView(const std::shared_ptr<rules::VeskoZoneController>& zone, bool fxOnBuild) {
        auto object = engine.world().CreateGameObject("zone");
        auto view = object->AddComponent<rules::VeskoZoneView>();
        view->hasFxOnBuild = fxOnBuild;
        zone->BindView(view);
    }

    // Builds a new proxy from the services as they are at this moment, so changes to the bundle
    // belong before the call.
    VeskoZonesEventsListenerProxy Proxy() { return VeskoZonesEventsListenerProxy(services); }

    platform::Engine engine;
    salontest::SalonRig rig;
    Heard heard = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<ZonesSave> zonesSave = std::make_shared<ZonesSave>();
    std::shared_ptr<statistics::VeskoStatisticsService> statistics =
        std::make_shared<statistics::VeskoStatisticsService>(
            std::make_shared<modules::statistics::StatisticsSystem>());
    VeskoZonesEventsListenerProxyServices services;
    bool cutscene = false;
    bool upgradesMenu = false;
};

TEST_F(VeskoZonesEventsListenerProxyTest, BuildFinishedRunsItsStepsInOrder) {
    auto zone = Zone("chair_1", 2);
    upgradesMenu = true;
    // The zone is a cutting chair at level 2 with no view bound, so the recount is expected and
    // the build effect is not.
    Proxy().OnZoneBuildFinished(*zone);
    // The whole list is compared, so a missing, extra or swapped step fails the test.
    EXPECT_EQ(*heard, (std::vector<std::string>{"capacity", "rebuild", "save", "sound lvl_up", "prop people",
                                                "level up chair_1"}));
}

TEST_F(VeskoZonesEventsListenerProxyTest, OnlyACuttingChairRecountsTheEmployeeCapacity) {
    // The last entry differs from "ChairCut" only in case, which pins the type comparison as
    // case-sensitive.
    for (const char* type : {"ShampooChair", "WaitingArea", "ReceptionArea", "chaircut"}) {
        // All the proxies write to the same list, so entries of the previous type must go first.
        heard->clear();
        Proxy().OnZoneBuildFinished(*Zone("zone_1", 1, type));
        EXPECT_EQ(std::count(heard->begin(), heard->end(), "capacity"), 0) << type;
    }
}

TEST_F(VeskoZonesEventsListenerProxyTest, BuildFinishedCountsTheLevelOfItsType) {
    auto first = Zone("chair_1", 2);
    auto second = Zone("chair_2", 2);
    auto proxy = Proxy();
    proxy.OnZoneBuildFinished(*first);
    proxy.OnZoneBuildFinished(*second);
    // Two chairs reaching level 2 count as 2 for their shared type. Level 1 stays at 0, because
    // reaching a level adds nothing to the levels below it.
    EXPECT_EQ(statistics->GetZonesGotLevelCount("ChairCut", 2), 2);
    EXPECT_EQ(statistics->GetZonesGotLevelCount("ChairCut", 1), 0);
}

TEST_F(VeskoZonesEventsListenerProxyTest, NoSaveDuringACutsceneOrWhileZonesLoad) {
    auto zone = Zone("chair_1", 1);
    // The two conditions are tested one at a time: first a cutscene with saving allowed, then no
    // cutscene with saving refused. Either alone must stop the save.
    cutscene = true;
    Proxy().OnZoneBuildFinished(*zone);
    cutscene = false;
    zonesSave->allowed = false;
    Proxy().OnZoneBuildFinished(*zone);
    EXPECT_EQ(std::count(heard->begin(), heard->end(), "save"), 0);
    // Two rebuilds show that only the save is skipped and both builds were otherwise handled.
    EXPECT_EQ(std::count(heard->begin(), heard->end(), "rebuild"), 2);
}

TEST_F(VeskoZonesEventsListenerProxyTest, BuildEffectOnlyOnTheFirstBuildOfAViewThatHasOne) {
    struct Case {
        int level;
        bool fxOnBuild;
        bool expected;
    };
    // The first case meets both conditions, and each of the others breaks one: level 2 is no first
    // build, and the last view has no build effect.
    for (const Case c : {Case{1, true, true}, Case{2, true, false}, Case{1, false, false}}) {
        heard->clear();
        auto zone = Zone("chair_1", c.level);
        // The view must be bound before the build event, since the proxy can reach the effect
        // setting only through the zone.
        BindView(zone, c.fxOnBuild);
        Proxy().OnZoneBuildFinished(*zone);
        EXPECT_EQ(std::count(heard->begin(), heard->end(), "vfx"), c.expected ? 1 : 0)
            << "level " << c.level << " fx " << c.fxOnBuild;
    }
}

TEST_F(VeskoZonesEventsListenerProxyTest, TapsLogOnlyWhenTheyAct) {
    auto offers = std::make_shared<OfferSystem>();
    services.flashOffers = offers;
    platform::LogCapture capture;
    auto proxy = Proxy();
    proxy.OnFlashOfferTapSuccess();
    // The offer system is empty, so the tap has nothing to open and must not log.
    EXPECT_FALSE(capture.Contains("#Select# Flash offer tap."));
    // No menu callback is set in this test, so the hold has to log without relying on one.
    proxy.OnZoneLongTapSuccess(*Zone("chair_1", 1));
    EXPECT_TRUE(capture.Contains("#Select# Zone hold tap: chair_1"));
}

// The hold opens the furniture-style menu without the banner; the bubble opens it on the offer's zone with
// it, and an offer that holds no zone opens nothing.
TEST_F(VeskoZonesEventsListenerProxyTest, HoldAndBubbleTapOpenTheFurnitureStyleMenu) {
    // A minimal zones system for looking up zones by id. The filtered Find ignores its predicate
    // and returns the whole list, and FindFirst finds nothing.
    struct ZoneList : modules::zones::Primary::IZonesSystem {
        void Initialize() override {}
        void Dispose() override {}
        void Tick(float) override {}
        std::shared_ptr<modules::zones::ZoneController> Create(const std::string&,
                                                               const std::string&) override {
            return nullptr;
        }
        void Remove(const std::string&) override {}
        std::shared_ptr<modules::zones::ZoneController> Find(const std::string& id) const override {
            for (const auto& zone : zones)
                if (zone->model()->id == id) return zone;
            return nullptr;
        }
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
    auto zones = std::make_shared<ZoneList>();
    auto chair = Zone("chair_2", 1);
    zones->zones.push_back(chair);
    services.zonesSystem = zones;
    auto offers = std::make_shared<OfferSystem>();
    services.flashOffers = offers;
    auto record = std::make_shared<rules::FlashOfferStaticModel>();
    // The offer is stored under the proxy's own constant, so the test keeps matching the proxy if
    // the text of that id changes.
    record->id = std::string(VeskoZonesEventsListenerProxy::PREMIUM_STYLE_OFFER);
    record->type = "ZonePremiumStyle";
    // The test keeps this pointer and the controller shares the model, so a zone id set later is
    // visible to the controller.
    auto model = std::make_shared<offers::ZonePremiumStyleFlashOfferModel>(record);
    offers->offers[record->id] = std::make_shared<offers::ZonePremiumStyleFlashOfferController>(
        model, nullptr, nullptr, nullptr, zones, nullptr);
    // The entry records the zone and the banner flag together, which tells a bubble tap from a
    // hold.
    services.showFurnitureStyleMenu = [this](rules::VeskoZoneController& zone, bool banner) {
        heard->push_back("menu " + zone.model()->id + (banner ? " with banner" : ""));
    };
    platform::LogCapture capture;
    auto proxy = Proxy();

    // The offer exists but its model names no zone yet, so the menu must stay closed.
    proxy.OnFlashOfferTapSuccess();
    EXPECT_TRUE(heard->empty());
    // Set after the proxy was built: the zone has to be looked up at the tap, not remembered from
    // construction.
    model->ZoneId = "chair_2";
    proxy.OnFlashOfferTapSuccess();
    proxy.OnZoneLongTapSuccess(*chair);
    // The bubble tap comes first and carries the banner; the hold on the same chair follows
    // without it.
    EXPECT_EQ(*heard, (std::vector<std::string>{"menu chair_2 with banner", "menu chair_2"}));
    EXPECT_TRUE(capture.Contains("#Select# Flash offer tap."));
}

}  // namespace
}  // namespace salon::game::zones
