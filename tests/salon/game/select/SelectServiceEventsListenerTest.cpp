/*
 * Feeds the select service's events listener taps and long taps directly, with no camera, physics
 * or gestures. SetUp builds three zones that differ in type and level, then gives the listener a
 * plain zone list, one recorder that serves as both proxies, and a clock the test moves by hand. A
 * test hands the listener a selection box made under a zone view and compares the recorder's
 * lines, or the zone now held, with what that zone's level and type allow. The listener keeps the
 * time of the last accepted tap and the held zone between calls, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "modules/zones/ZoneView.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/select/SelectServiceEventsListener.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"
#include "salon/rules/select/Secondary/ISelectView.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/Secondary/IVeskoZonesEventsListenerProxy.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::game::select {
namespace {

using modules::zones::ZoneController;
using Lines = std::vector<std::string>;

// Lookup by id is the one working query. The predicate Find ignores its predicate and returns all
// zones, and FindFirst returns null, so a test that depends on a predicate needs more than this.
struct ZonesList : modules::zones::Primary::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<ZoneController> Create(const std::string&, const std::string&) override {
        return nullptr;
    }
    void Remove(const std::string&) override {}
    // An id that was not added gives null. The "unknown" case relies on this: its box sits under a
    // view with the id B_NOWHERE.
    [[nodiscard]] std::shared_ptr<ZoneController> Find(const std::string& id) const override {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    [[nodiscard]] std::vector<std::shared_ptr<ZoneController>> Find(const Predicate&) const override {
        return zones;
    }
    [[nodiscard]] std::shared_ptr<ZoneController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<ZoneController>>& Zones() const override { return zones; }
    // Holds the same pointers as zones; AddZone must fill both so that the two ways of reading the
    // list agree.
    std::map<std::string, std::shared_ptr<ZoneController>> byId;
    std::vector<std::shared_ptr<ZoneController>> zones;
};

// Both zone proxies and the ring, each call as a line.
struct Heard : modules::zones::Secondary::IZonesEventsListenerProxy,
               rules::Secondary::IVeskoZonesEventsListenerProxy {
    void OnZoneClicked(ZoneController& zone) override { lines.push_back("clicked " + zone.model()->id); }
    // The build events leave no line, so comparing lines says nothing about them.
    void OnZoneBuildStarted(ZoneController&) override {}
    void OnZoneBuildFinished(ZoneController&) override {}
    void OnZoneLongTapSuccess(rules::VeskoZoneController& zone) override {
        lines.push_back("long tap " + zone.model()->id);
    }
    void OnFlashOfferTapSuccess() override { lines.push_back("flash offer"); }
    Lines lines;
};

struct SelectServiceEventsListenerTest : ::testing::Test {
    platform::Engine engine;
    salontest::SalonRig rig;
    std::shared_ptr<ZonesList> zones = std::make_shared<ZonesList>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    // In seconds. The listener reads it through a lambda that captures this, so a change counts
    // from its next call.
    float now = 10;
    // Declared after now, so it is destroyed before the field its clock reads.
    std::unique_ptr<SelectServiceEventsListener> listener;

    void SetUp() override {
        AddZone<rules::UpgradeableZoneController>("B_CHAIR_CUT_1", 2, 1);
        AddZone<rules::UpgradeableZoneController>("B_CHAIR_CUT_2", 0, 1);  // below the select level
        AddZone<rules::VeskoZoneController>("B_CARPET", 1, 0);             // not upgradeable
        // The same recorder takes both proxy roles, so calls to either land in one list in the
        // order they came. The select view is left empty, as no ring is looked at here.
        listener = std::make_unique<SelectServiceEventsListener>(SelectServiceEventsListener::Ports{
            .zonesSystem = zones,
            .zonesProxy = heard,
            .veskoZonesProxy = heard,
            .selectView = {},
            .now = [this] { return now; },
        });
    }

    // Level against select level decides who may be selected: chair 1 has 2 against 1 and passes,
    // chair 2 has 0 against 1 and does not. The carpet has 1 against 0, so a tap refused there
    // comes from its type and not from its level.
    template <class Zone>
    void AddZone(const std::string& id, int level, int minLevelForSelect) {
        auto record = salontest::SalonRig::Record(id, 5);
        record->minLevelForSelect = minLevelForSelect;
        record->unlockedByDefault = true;
        auto zone = rig.Make<Zone>(id, record);
        zone->model()->level = level;
        zones->byId[id] = zone;
        zones->zones.push_back(zone);
    }

    // A selection box under a zone view of that id.
    platform::Ref<platform::GameObject> SelectionOf(const std::string& id) {
        // The id sits on the parent's view and the returned child carries none, so the zone can be
        // found only by going up from the tapped object.
        auto root = engine.world().CreateGameObject(id);
        root->AddComponent<modules::zones::ZoneView>()->id = id;
        return engine.world().CreateGameObject("Selection", root);
    }
};

TEST_F(SelectServiceEventsListenerTest,
       TapsOpenSelectableUpgradeableZonesAndFlashOffersOncePerTenthOfASecond) {
    struct Case {
        const char* object;
        float after;  // seconds since the previous tap
        Lines expected;
    };
    auto bubble = engine.world().CreateGameObject("FlashOffer");
    bubble->AddComponent<zones::VeskoZoneFlashOfferView>();
    // The tap lands on a child of the bubble, while the flash offer view is on the bubble itself.
    auto bubbleChild = engine.world().CreateGameObject("Icon", bubble);
    const std::map<std::string, platform::Ref<platform::GameObject>> objects{
        {"chair 1", SelectionOf("B_CHAIR_CUT_1")},
        {"chair 2", SelectionOf("B_CHAIR_CUT_2")},
        {"carpet", SelectionOf("B_CARPET")},
        {"unknown", SelectionOf("B_NOWHERE")},
        {"bubble", bubbleChild},
    };
    // The clock starts at 10, so the chair taps come at 11, 11.05 and 11.11. The refused tap at
    // 11.05 must not restart the pause: counted from it, the third would be 0.06 s late and
    // refused too.
    const Case cases[] = {
        {"chair 1", 1, {"clicked B_CHAIR_CUT_1"}},
        {"chair 1", 0.05f, {}},                         // too soon after the last accepted tap
        {"chair 1", 0.06f, {"clicked B_CHAIR_CUT_1"}},  // 0.11 s after the accepted one
        {"chair 2", 1, {}},
        {"carpet", 1, {}},
        {"unknown", 1, {}},
        {"bubble", 1, {"flash offer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Lines are cleared for each case, but the clock and the listener carry over, so the cases
        // depend on their order.
        heard->lines.clear();
        now += c.after;
        listener->OnSceneObjectSelected(objects.at(c.object));
        EXPECT_EQ(heard->lines, c.expected);
    }
}

TEST_F(SelectServiceEventsListenerTest, ALongTapHoldsASelectableZoneUntilLiftedAndReportsItsSuccess) {
    listener->OnSceneObjectLongTapStart(SelectionOf("B_CHAIR_CUT_2"), {10, 10});
    EXPECT_EQ(listener->SelectedZone(), nullptr) << "below its select level";
    listener->OnSceneObjectLongTapSuccess({});
    EXPECT_TRUE(heard->lines.empty());

    listener->OnSceneObjectLongTapStart(SelectionOf("B_CARPET"), {10, 10});
    ASSERT_NE(listener->SelectedZone(), nullptr) << "a salon zone holds without being upgradeable";
    // The argument is empty, so the zone reported is the one remembered from the start of the long
    // tap.
    listener->OnSceneObjectLongTapSuccess({});
    EXPECT_EQ(heard->lines, (Lines{"long tap B_CARPET"}));
    EXPECT_NE(listener->SelectedZone(), nullptr) << "held until the finger lifts";
    listener->OnSceneObjectLongTapLifted({});
    EXPECT_EQ(listener->SelectedZone(), nullptr);
}

}  // namespace
}  // namespace salon::game::select
