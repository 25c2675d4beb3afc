/*
 * Drives zone views over authored level objects and checks which object, slots, materials, clock
 * entries and machine state each call leaves behind. The scene rig registers the component types
 * and binds the clock first; then a view is built, injected and initialised, given a style and
 * told which level to show. The later tests bind views to zones and resolve parents from the way
 * their objects are nested. Tests that read the log start capturing before they build the rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SalonSceneRig.h"
#include "core/assets/BlueprintCollectionLoader.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/wiring/TimeComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/RenderingComponents.h"
#include "salon/rules/wiring/RulesComponents.h"
#include "salon/rules/zones/VeskoZonesHierarchyService.h"
#include "salon/rules/zones/VeskoZonesInSceneService.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salontest {
namespace {

using Names = std::vector<std::string>;

// Counts what the clock is given.
struct Clock : modules::time::Primary::ITimeService {
    // Apart from the two counters the clock is inert: times stay 0 and ticks are dropped, so a
    // test sees only how often something joins or leaves it.
    int RealTime() const override { return 0; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    // Counts calls without looking at the element, so a test compares totals and not which element
    // came or went.
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override { ++registered; }
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {
        ++unregistered;
    }
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
    int registered = 0;
    int unregistered = 0;
};

// Chair views over the authored level objects of templates/Salon/ChairCut (prefix "b_chair_lvl_"):
// "01", "Classic_01", "Modern_01", "Classic_03" (with a lamp on the clock) and "Building".
struct ChairViews : SalonSceneRig {
    // One library serves both the component registration in the constructor and the machines that
    // GiveMachine loads, so the stock actions registered on it are there for them.
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::DiContainer container;
    // Kept under its own type so that tests can read the counters, while the container hands the
    // same instance to the views as the time service.
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();

    // All component types are registered before a view can load a level object, because those
    // objects carry renderers, slots and scheduled elements that have to be built from their
    // templates.
    ChairViews() {
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        platform::wiring::RegisterRenderingComponents(registry);
        modules::wiring::RegisterTimeComponents(registry);
        RegisterRulesComponents(registry);
        core::assets::BlueprintCollectionLoader::BindFactory(container);
        // The cast to the interface shares ownership of the one clock; a second instance here
        // would leave the counters that the tests read at 0.
        container.Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
    }

    // An injected, initialised chair view with one own slot marker "Entry".
    platform::Ref<VeskoZoneView> Chair(const std::string& name = "Chair",
                                       const platform::Ref<platform::GameObject>& parent = {}) {
        auto object = Object(name, parent);
        // The marker sits on the zone's own object, not on a level object, so it has to outlast
        // every change of level.
        Slot(object, "Entry", eSlotType::Use);
        auto view = object->AddComponent<VeskoZoneView>();
        // The object name doubles as the zone id, which is how the machine test gets "chair_7" and
        // how the hierarchy test finds its zones again.
        view->id_ = name;
        view->templateId_ = "B_CHAIR_CUT_1";
        view->blueprintFolder = "templates/Salon/ChairCut";
        view->blueprintPrefix_ = "b_chair_lvl_";
        view->placeholderMaterial_ = std::make_shared<platform::rendering::Material>("placeholder_grey");
        // The order matters: the authored fields are filled first, then the services are injected,
        // and only then does Initialize run with both in place.
        container.Inject(view);
        view->Initialize();
        return view;
    }

    // The view's own zone machine: fsm/SalonZone.json on a child object.
    void GiveMachine(const platform::Ref<VeskoZoneView>& view) {
        // Call this after Chair and before the view is first shown, since showing is what starts
        // the machine. The definition is set before the wrapper is added to the same object, so
        // the wrapper finds a machine that already has one.
        auto object = Object("ZoneMachine", view->gameObject());
        object->AddComponent<platform::fsm::MachineComponent>()->SetDefinition(
            machines, machines->Load("fsm/SalonZone.json"));
        view->fsm_ = object->AddComponent<core::fsm::Fsm>();
    }

    static Names SlotNames(const VeskoZoneView& view) {
        Names names;
        for (const auto& slot : *view.Slots())
            names.push_back(dynamic_cast<const platform::Component*>(slot.Get())->gameObject()->name());
        return names;
    }
    // Looks only at direct children and takes the first with that name, which must have a renderer
    // with a material. Without a match it returns "?", so the comparison in the test fails with a
    // readable value.
    static std::string MaterialOf(const platform::GameObject& root, const std::string& child) {
        for (const auto& object : root.children()) {
            if (object->name() == child)
                return object->GetComponent<platform::rendering::Renderer>()->sharedMaterial()->name();
        }
        return "?";
    }
};

// One row of the naming test: the style and level that go in, and the full object name that has to
// come out.
struct LevelObjectCase {
    std::string style;
    int level;
    std::string object;
};

// The name is the prefix, the style with an underscore, and the level padded to two digits:
// "Classic" and 3 give "b_chair_lvl_" + "Classic_" + "03". Without a style its underscore goes
// too, which leaves "b_chair_lvl_01".
TEST(VeskoZoneViewTest, LevelObjectsAreNamedByPrefixStyleAndTwoDigitVisualLevel) {
    const std::vector<LevelObjectCase> cases = {
        {"Classic", 3, "b_chair_lvl_Classic_03"},
        {"", 1, "b_chair_lvl_01"},
        {"Classic", 1, "b_chair_lvl_Classic_01"},
        {"Modern", 1, "b_chair_lvl_Modern_01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // A fresh scene for each row, so an object left by the row before cannot satisfy the
        // checks.
        ChairViews scene;
        const auto view = scene.Chair();
        view->SetVisualStyle(c.style);
        view->ShowLevel(c.level);
        ASSERT_NE(view->BlueprintInstance(), nullptr);
        EXPECT_EQ(view->BlueprintInstance()->name(), c.object);
        EXPECT_TRUE(view->BlueprintInstance()->activeSelf());
        EXPECT_EQ(view->VisualLevel(), c.level);
    }
}

TEST(VeskoZoneViewTest, OwnSlotsComeFirstThenTheLevelObjectsAndBuildingKeepsOnlyTheOwn) {
    ChairViews scene;
    const auto view = scene.Chair();
    view->SetVisualStyle("Classic");
    view->ShowLevel(1);
    // The order is part of the check: the zone's own marker leads and the three of the level
    // object follow.
    EXPECT_EQ(ChairViews::SlotNames(*view), (Names{"Entry", "ClientSeat", "EmployeeHair", "EmployeeBeard"}));
    view->ShowBuilding();
    EXPECT_EQ(view->BlueprintInstance()->name(), "b_chair_lvl_Building");
    EXPECT_EQ(ChairViews::SlotNames(*view), (Names{"Entry"}));
    // Level 1 was also the last level shown before the building. Asking for it again still has to
    // swap the object, so the shortcut for an unchanged visual level must not apply here.
    view->ShowLevel(1);
    EXPECT_EQ(view->BlueprintInstance()->name(), "b_chair_lvl_Classic_01")
        << "the building look never sticks";
}

TEST(VeskoZoneViewTest, TheSameVisualLevelLoadsNothingNewUnlessARedrawIsForced) {
    ChairViews scene;
    const auto view = scene.Chair();
    // Each entry is the level at which the visual level of its index begins: index 1 begins at
    // level 1 and index 2 only at level 3, so level 2 still looks like 1.
    view->SetVisualOverrides({0, 1, 3});  // levels 1 and 2 show visual level 1
    view->SetVisualStyle("Classic");
    view->ShowLevel(1);
    // A new style alone does not redraw. Level 2 maps to the visual level already on show, so the
    // Classic object stays until the refresh is forced.
    view->SetVisualStyle("Modern");
    view->ShowLevel(2);
    EXPECT_EQ(view->BlueprintInstance()->name(), "b_chair_lvl_Classic_01");
    view->SetForceViewRefresh(true);
    view->ShowLevel(2);
    EXPECT_EQ(view->BlueprintInstance()->name(), "b_chair_lvl_Modern_01");
}

TEST(VeskoZoneViewTest, AMissingLevelObjectKeepsTheNewVisualLevelWithoutObjectOrItsSlots) {
    platform::LogCapture log;
    ChairViews scene;
    const auto view = scene.Chair();
    view->SetVisualStyle("Classic");
    view->ShowLevel(1);
    // The folder has no object for level 7. The old object has to go all the same, along with its
    // slots, or the zone would show level 1 while reporting 7.
    view->ShowLevel(7);
    EXPECT_TRUE(
        log.ContainsSubstring("No blueprint found at path templates/Salon/ChairCut/b_chair_lvl_Classic_07"));
    EXPECT_EQ(view->VisualLevel(), 7);
    EXPECT_EQ(view->BlueprintInstance(), nullptr);
    EXPECT_EQ(ChairViews::SlotNames(*view), (Names{"Entry"}));
}

// Only Classic_03 carries a scheduled lamp. Showing it registers once; going to Classic_01 takes
// the lamp off the clock and adds nothing, so the registered count stays at 1.
TEST(VeskoZoneViewTest, TimeScheduledElementsOfTheLevelObjectAreOnTheClockWhileItIsShown) {
    ChairViews scene;
    const auto view = scene.Chair();
    view->SetVisualStyle("Classic");
    view->ShowLevel(3);
    EXPECT_EQ(scene.clock->registered, 1);
    view->ShowLevel(1);
    EXPECT_EQ(scene.clock->unregistered, 1);
    EXPECT_EQ(scene.clock->registered, 1);
}

TEST(VeskoZoneViewTest, ThePlaceholderPaintsAllButExcludedMaterialsAndHidingItRestoresTheLevelObject) {
    ChairViews scene;
    const auto view = scene.Chair();
    view->SetVisualStyle("Classic");
    view->ShowLevel(1);
    // Held from before the switch, because the test has to look at the real level object while the
    // placeholder stands in for it.
    const auto level = view->BlueprintInstance();

    view->ShowStylePlaceholder("Modern");
    EXPECT_FALSE(level->activeSelf());
    const auto placeholder = view->PlaceholderInstance();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->name(), "b_chair_lvl_Modern_01");
    EXPECT_TRUE(placeholder->activeSelf());
    // The chair takes the placeholder material, while the glass and the wall shadow are excluded
    // and keep their own.
    EXPECT_EQ(ChairViews::MaterialOf(*placeholder, "Chair"), "placeholder_grey");
    EXPECT_EQ(ChairViews::MaterialOf(*placeholder, "Mirror"), "chair_glass");
    EXPECT_EQ(ChairViews::MaterialOf(*placeholder, "Shadow"), "wall_shadow");
    // Painting has to swap materials on the placeholder's renderers. Changing a material they
    // share with other objects would recolour those too.
    EXPECT_EQ(ChairViews::MaterialOf(*level, "Chair"), "chair_wood") << "the real object keeps its look";

    // Hiding names the style to return to, and the view reports it afterwards. The level object is
    // switched back on rather than loaded again, so the reference taken earlier still points to
    // it.
    view->HideStylePlaceholder("Classic");
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_TRUE(level->activeSelf());
    EXPECT_EQ(view->StyleName(), "Classic");
}

TEST(VeskoZoneViewTest, TheZoneMachineStartsOncePerShowWithTheZoneId) {
    platform::LogCapture log;
    ChairViews scene;
    const auto view = scene.Chair("chair_7");
    scene.GiveMachine(view);
    view->SetVisualStyle("Classic");
    // Each start of the zone machine logs this message once, so counting the entries counts the
    // starts.
    const auto ready = [&] {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.message == "#Fsm# Salon zone ready" ? 1 : 0;
        return count;
    };
    // ShowLevel already shows the view, so the Show that follows is the second one and must not
    // start the machine again.
    view->ShowLevel(1);
    view->Show();
    EXPECT_EQ(ready(), 1) << "a second Show while shown starts nothing";
    EXPECT_EQ(view->fsm_->GetString("ZoneId"), "chair_7");
    view->OnUseStarted();
    EXPECT_TRUE(view->fsm_->GetBool("InUse"));
    view->OnUseFinished();
    EXPECT_FALSE(view->fsm_->GetBool("InUse"));

    // The log keeps its earlier entries, so the restart is measured as a difference from this
    // count.
    const int before = ready();
    view->Hide();
    EXPECT_FALSE(view->IsFsmInitialized());
    view->Show();
    EXPECT_EQ(ready(), before + 1) << "shown again: INITIALIZE again";
}

TEST(VeskoZoneViewTest, DisposeDestroysTheLevelObjectAndForgetsTheVisualLevel) {
    ChairViews scene;
    const auto view = scene.Chair();
    view->SetVisualStyle("Classic");
    view->ShowLevel(3);
    const auto level = view->BlueprintInstance();
    view->Dispose();
    // Dispose only marks the object for destruction; the world carries it out in this pass, after
    // which the held reference compares equal to null.
    scene.engine.world().ProcessDestroys();
    EXPECT_EQ(level, nullptr);
    // A visual level of -1 stands for none shown, so it cannot be mistaken for a real level, which
    // starts at 0.
    EXPECT_EQ(view->VisualLevel(), -1);
    EXPECT_EQ(scene.clock->unregistered, 1);
}

TEST(VeskoZoneViewTest, NestingInTheSceneBuildsTheZoneHierarchy) {
    ChairViews scene;
    scene.records->Add("B_WAITING_AREA", "WaitingArea");
    scene.records->Add("B_CHAIR_CUT_1", "ChairCut", "Upgradeable");
    const auto area = scene.Chair("Area");
    // Nesting the chair's object under the area's is all that links the two views; no parent is
    // set by hand.
    const auto chair = scene.Chair("Chair", area->gameObject());
    const auto alone = scene.Chair("Alone");
    EXPECT_EQ(chair->ParentZoneView(), area);
    EXPECT_EQ(alone->ParentZoneView(), nullptr);

    VeskoZonesInSceneService inScene(scene.engine.world());
    // A fourth view on an inactive object, which the search has to leave out: three are found, not
    // four.
    scene.Object("Hidden")->AddComponent<VeskoZoneView>()->gameObject()->SetActive(false);
    const auto found = inScene.FindZoneViewsInScene();
    ASSERT_EQ(found.size(), 3u) << "active salon views only";

    for (const auto& view : {area, chair, alone}) {
        auto zone = scene.zones->Create(view->id_, view->id_ == "Area" ? "B_WAITING_AREA" : "B_CHAIR_CUT_1");
        // The level is set before the view is bound, so the zone has a level to draw when the
        // hierarchy is resolved.
        zone->model()->level = 1;
        zone->BindView(view);
    }
    // Runs once all three zones are bound, because a parent view leads to a parent zone only if
    // that zone already has its view.
    VeskoZonesHierarchyService(scene.zones).ResolveHierarchy();
    const auto areaZone = scene.zones->Find("Area");
    const auto chairZone = scene.zones->Find("Chair");
    ASSERT_NE(chairZone->Hierarchy()->ParentZone(), nullptr);
    EXPECT_EQ(chairZone->Hierarchy()->ParentZone(), areaZone);
    EXPECT_EQ(scene.zones->Find("Alone")->Hierarchy()->ParentZone(), nullptr);
    // No style was set, so the name has no style part.
    EXPECT_EQ(chair->BlueprintInstance()->name(), "b_chair_lvl_01") << "every zone redrew";
}

TEST(VeskoZoneViewTest, EditorAidsDeriveThePrefixAndOrderViewsByName) {
    EXPECT_EQ(VeskoZoneView::BlueprintPrefixOf("b_chair_lvl_Classic_03"), "b_chair_lvl_");
    EXPECT_EQ(VeskoZoneView::BlueprintPrefixOf("a_lvl_b_lvl_01"), "a_lvl_b_lvl_") << "up to the last lvl_";
    // A name without "lvl_" has no prefix to take, so the result is empty rather than the whole
    // name.
    EXPECT_EQ(VeskoZoneView::BlueprintPrefixOf("Building"), "");

    ChairViews scene;
    const auto view = scene.Chair();
    view->OnBlueprintFolderPathChanged("templates/Salon/ChairCut");
    EXPECT_EQ(view->BlueprintPrefix(), "b_chair_lvl_");
    // A folder without level objects clears the prefix; the one found a moment ago must not
    // linger.
    view->OnBlueprintFolderPathChanged("templates/Salon/Nothing");
    EXPECT_EQ(view->BlueprintPrefix(), "");

    const auto left = scene.Object("Left");
    const auto right = scene.Object("Right");
    const auto a = scene.Chair("Chair", left);
    const auto b = scene.Chair("Chair", right);
    const auto c = scene.Chair("Bench");
    // Both are called "Chair", so Left against Right settles it and the result is negative.
    EXPECT_LT(VeskoZoneView::ZoneViewComparer(*a, *b), 0) << "same name: the parents decide";
    EXPECT_GT(VeskoZoneView::ZoneViewComparer(*a, *c), 0);
    // Here 0 means that no order could be decided, not that both are the same view.
    EXPECT_EQ(VeskoZoneView::ZoneViewComparer(*view, *a), 0) << "one without a parent: equal";
}

}  // namespace
}  // namespace salontest
