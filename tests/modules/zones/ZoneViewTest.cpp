/*
 * Runs real ZoneView components in an engine world, loading level blueprints from the resources,
 * and binds them to zones from the Rig registry. The fixture registers components and machine
 * actions, and a test then makes a view, creates a zone, sets its level and binds the two. From
 * there the tests follow what a level change does to the level object, the slot list and the
 * machine. Setting the level on the model shows nothing by itself: the view changes on BindView,
 * ShowViewCurrentLevel or a direct call to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZoneFakes.h"
#include "core/assets/BlueprintCollectionLoader.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/wiring/ZoneComponents.h"
#include "modules/zones/BaseSlotView.h"
#include "modules/zones/ZoneView.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/LogCapture.h"
#include "platform/rendering/Renderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"

namespace zonetest {
namespace {

using modules::zones::BaseSlotView;
using modules::zones::ZoneView;

constexpr const char* kStations = "templates/TestCity/Station";

// Views over the authored "Station" level blueprints: Station_01 holds the markers Seat, Till and Queue
// and the zone machine "fsm/ZoneSlotUse.json", Station_02 one Seat, Station_Building one Scaffold.
struct ZoneViewComponentTest : ::testing::Test {
    // Members are destroyed in reverse order, so the engine goes last, after the rig and the
    // container that may still refer to its objects.
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::DiContainer container;
    Rig rig;

    ZoneViewComponentTest() {
        auto& registry = engine.scenes().componentRegistry();
        modules::wiring::RegisterZoneComponents(registry);
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        modules::wiring::RegisterZoneActions(machines->Actions());
        core::assets::BlueprintCollectionLoader::BindFactory(container);
        // The rig's own registry, so whatever asks the container for IZonesSystem finds the zones
        // that the tests create through rig.zones.
        container.Bind<Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<Primary::IZonesSystem>(rig.zones));
        rig.statics->Add("station", 5);
    }

    // A view with the own markers Entry and Exit, injected and initialised.
    platform::Ref<ZoneView> MakeView(const std::string& folder = kStations) {
        auto object = engine.world().CreateGameObject("Chair");
        // Children of the view's own object and not of a level object, so they stay when the level
        // is swapped.
        for (const char* name : {"Entry", "Exit"})
            engine.world().CreateGameObject(name, object)->AddComponent<BaseSlotView>();
        auto view = object->AddComponent<ZoneView>();
        view->id = "chair_1";
        view->templateId = "station";
        view->blueprintFolder = folder;
        view->blueprintPrefix = "Station";
        // Injection comes after the fields are set and before Initialize, so the view starts with
        // its folder, prefix and services in place.
        container.Inject(view);
        view->Initialize();
        return view;
    }

    // A position in the result is the slot's index in the zone. The view must have a slot list,
    // and its entries must be engine components, since neither the list nor the cast is checked.
    static std::vector<std::string> SlotNames(const ZoneView& view) {
        std::vector<std::string> names;
        for (const auto& slot : *view.Slots())
            names.push_back(dynamic_cast<const platform::Component*>(slot.Get())->name());
        return names;
    }
};

TEST_F(ZoneViewComponentTest, OwnSlotsComeFirstAndTheZoneRebindsItsSlotsByIndexAfterALevelChange) {
    const auto view = MakeView();
    const auto zone = rig.zones->Create("chair_1", "station");
    // Set before binding, so the first level shown is already Station_01.
    zone->model()->level = 1;
    zone->BindView(view);
    EXPECT_EQ(view->levelInstance()->name(), "Station_01");
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"Entry", "Exit", "Seat", "Till", "Queue"}));
    ASSERT_EQ(zone->Slots()->Count(), 5u);
    const auto entry = zone->Slots()->FindSlot(0);
    entry->Associate(3);

    zone->model()->level = 2;
    // Needed after the change to the model: this call swaps the level object and makes the zone
    // match its slots to the new list, cutting five down to three.
    zone->ShowViewCurrentLevel();
    EXPECT_EQ(view->levelInstance()->name(), "Station_02");
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"Entry", "Exit", "Seat"}));
    ASSERT_EQ(zone->Slots()->Count(), 3u);
    EXPECT_EQ(zone->Slots()->FindSlot(0), entry);  // kept, with its person
    EXPECT_EQ(entry->PersonId(), 3);
    // Index 2 follows Entry at 0 and Exit at 1, and is Seat in both levels. The controller must
    // now point at the marker of Station_02.
    const auto* seat = dynamic_cast<const BaseSlotView*>(zone->Slots()->FindSlot(2)->View().Get());
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->animationName, "lounge");  // the new level's marker

    view->ShowBuilding();
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"Entry", "Exit", "Scaffold"}));
    // The building blueprint brings no machine, and the one from an earlier level must not linger.
    EXPECT_EQ(view->fsm(), nullptr);
}

TEST_F(ZoneViewComponentTest, VisualOverridesPickTheBlueprintOfTheVisualLevel) {
    platform::LogCapture log;
    // Entry 0 belongs to level 1, so level 2 looks like 1 and level 3 like 2. Level 4 lies past
    // the table and keeps the last offset of minus one, which gives 3, a blueprint that does not
    // exist here.
    rig.statics->byId["station"]->visualLevels = {1, 1, 2};
    const auto view = MakeView();
    const auto zone = rig.zones->Create("chair_1", "station");
    zone->model()->level = 2;
    zone->BindView(view);
    EXPECT_EQ(view->levelInstance()->name(), "Station_01");
    zone->model()->level = 4;
    zone->ShowViewCurrentLevel();
    EXPECT_TRUE(log.ContainsSubstring("No blueprint found at path templates/TestCity/Station/Station_03"));
    // A missing blueprint leaves no level object, not the previous one, and the view falls back to
    // its own two slots.
    EXPECT_EQ(view->levelInstance(), nullptr);
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"Entry", "Exit"}));
}

TEST_F(ZoneViewComponentTest, ABlueprintFolderOutsideTheResourcesIsRefused) {
    platform::LogCapture log;
    const auto view = MakeView("../tests/modules/zones");
    // Called on the view directly; no zone is needed to see the path refused.
    view->ShowLevel(1);
    EXPECT_EQ(view->levelInstance(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Refused resource path outside the assets root"));
    EXPECT_TRUE(log.ContainsSubstring("No blueprint found at path ../tests/modules/zones/Station_01"));
    EXPECT_EQ(SlotNames(*view), (std::vector<std::string>{"Entry", "Exit"}));
}

TEST_F(ZoneViewComponentTest, TintingPaintsTheLevelObjectExceptShadowsAndRestoresIt) {
    const auto view = MakeView();
    view->placeholderMaterial = std::make_shared<platform::rendering::Material>("placeholder");
    view->highlightMaterial = std::make_shared<platform::rendering::Material>("highlight");
    view->ShowLevel(1);
    const auto wood = std::make_shared<platform::rendering::Material>("wood");
    const auto shadow = std::make_shared<platform::rendering::Material>("blob_shadow");
    auto* instance = view->levelInstance().Get();
    ASSERT_NE(instance, nullptr);
    // Added after the level was shown, so the view has not yet seen these two renderers.
    const auto seat = instance->FindChild("Seat")->AddComponent<platform::rendering::Renderer>(wood);
    const auto blob = instance->AddComponent<platform::rendering::Renderer>(shadow);

    view->ShowPlaceholder();  // level 1 again: the same object, its renderers taken up now
    EXPECT_EQ(seat->sharedMaterial()->name(), "placeholder");
    // Compared by pointer: the shadow keeps the same material object, not one that looks like it.
    EXPECT_EQ(blob->sharedMaterial(), shadow);
    // Either hide call takes off whichever tint is on: this one removes the placeholder, and
    // HidePlaceholder below removes the highlight.
    view->HideSelectionHighlight();
    EXPECT_EQ(seat->sharedMaterial(), wood);
    view->ShowSelectionHighlight();
    EXPECT_EQ(seat->sharedMaterial()->name(), "highlight");
    view->HidePlaceholder();
    EXPECT_EQ(seat->sharedMaterial(), wood);
    EXPECT_EQ(view->level(), 0);
}

TEST_F(ZoneViewComponentTest, TheAuthoredZoneMachineAssignsReachesAndFreesASlotThroughTheActions) {
    const auto view = MakeView();
    const auto zone = rig.zones->Create("chair_1", "station");
    // Level 1 is needed because its blueprint is the one that carries the machine.
    zone->model()->level = 1;
    zone->BindView(view);
    auto* machine = view->fsm().Get();
    ASSERT_NE(machine, nullptr);
    // Set before use starts, so the machine's actions know which zone's slots to work on.
    machine->SetString("ZoneId", "chair_1");
    const auto slot = zone->Slots()->FindSlot(0);

    view->OnStartUsing();
    // The test passes no person id; 7 comes out of the machine. The checks follow at once, so the
    // whole run from assigning to being seated happens inside OnStartUsing, without a tick.
    EXPECT_EQ(slot->PersonId(), 7);
    EXPECT_TRUE(slot->IsPersonInSlot());
    EXPECT_EQ(machine->GetInt("SeatedId"), 7);
    view->OnFinishUsing();
    EXPECT_TRUE(slot->IsFree());
    EXPECT_FALSE(slot->IsPersonInSlot());
    // Reaching the slot raises no event; assigning and freeing do.
    EXPECT_EQ(rig.slotEvents->heard, (Lines{"assigned 0 to 7", "freed 0"}));
}

}  // namespace
}  // namespace zonetest
