/*
 * Checks that hair and beard objects take an indoor or outdoor material as a person moves between
 * interior areas. The fixture builds a small world: a person with a physics body and an interior
 * changer, two style objects below it, and two overlapping rooms. Moving the person and stepping
 * the engine delivers the trigger calls. The changer keeps the list of areas it is inside and
 * tells its colour changers to repaint, and these fetch their material from the bound
 * ColourMaterials service. Tests then compare the material names on the renderers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/visuals/InteriorArea.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/values/Random.h"
#include "salon/rules/styles/StyleInteriorMaterialChanger.h"

namespace salon::rules {
namespace {

using platform::rendering::Material;

// Materials named "<colour>_in" / "<colour>_out"; Red has none authored.
struct ColourMaterials : Secondary::IStylesVisualBlueprintsService {
    // Keyed by colour and by whether the person is indoors.
    std::map<std::pair<eStyleColorType, bool>, std::shared_ptr<Material>> materials;
    ColourMaterials() {
        for (const auto& [color, name] : JsonEnumNames(eStyleColorType{})) {
            // Leaving one colour out gives the tests a case where the service answers null.
            if (color == eStyleColorType::Red) continue;
            materials[{color, true}] = std::make_shared<Material>(std::string(name) + "_in");
            materials[{color, false}] = std::make_shared<Material>(std::string(name) + "_out");
        }
    }
    std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        eStyleType, platform::Ref<platform::GameObject>) override {
        return nullptr;
    }
    std::shared_ptr<Material> GetStyleColorMaterial(eStyleColorType color, bool isInterior) const override {
        // A lookup with find leaves the map unchanged, so an unknown colour gives null and adds no
        // entry.
        const auto it = materials.find({color, isInterior});
        return it == materials.end() ? nullptr : it->second;
    }
};

struct StyleMaterialsTest : ::testing::Test {
    // The engine is declared first because the physics world and the person are both made from its
    // world. Members are destroyed in reverse order, so it also goes last.
    platform::Engine engine;
    std::shared_ptr<platform::physics::PhysicsWorld> physics =
        std::make_shared<platform::physics::PhysicsWorld>(engine.world(), engine);
    platform::DiContainer container;
    platform::Ref<platform::GameObject> person = engine.world().CreateGameObject("Client");
    platform::Ref<StyleInteriorMaterialChanger> changer;
    std::vector<platform::Ref<platform::rendering::MeshRenderer>> renderers;
    std::vector<platform::Ref<StyleColorMaterialChanger>> colours;

    StyleMaterialsTest() {
        // Both services have to be bound before the first Inject below, which hands them to the
        // changers.
        container.Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
        container.Bind<Secondary::IStylesVisualBlueprintsService>().FromInstance(
            std::make_shared<ColourMaterials>());
        person->AddComponent<platform::physics::Rigidbody>();
        // The radius matters for the positions used in the tests: the person touches a room from
        // 0.3 before its wall.
        person->AddComponent<platform::physics::SphereCollider>()->radius = 0.3f;
        changer = person->AddComponent<StyleInteriorMaterialChanger>();
        container.Inject(changer.Get());
        changer->Initialize();
        // Hair comes first and beard second. The expected lists and the indices 0 and 1 in the
        // tests depend on this order.
        StyleObject("Hair", eStyleColorType::Blond);
        StyleObject("Beard", eStyleColorType::Gray);

        // Rooms are 4 wide, so the salon reaches from x = -2 to 2 and the backroom from 1 to 5.
        Room("Salon", {0, 0, 0});
        Room("Backroom", {3, 0, 0});  // overlaps the salon between x = 1 and x = 2
        // Starts well outside both rooms. No area is entered, so the renderers still have no
        // material when a test begins.
        MoveTo({-5, 0, 0});
    }

    // Adds to renderers and colours together, so the same index in both means the same object. The
    // changer works on the renderer that was added to its object just before.
    void StyleObject(const std::string& name, eStyleColorType color) {
        const auto object = engine.world().CreateGameObject(name, person);
        renderers.push_back(object->AddComponent<platform::rendering::MeshRenderer>());
        const auto colour = object->AddComponent<StyleColorMaterialChanger>();
        container.Inject(colour.Get());
        colour->StyleColor = color;
        colours.push_back(colour);
        changer->AddStyleMaterialChanger(colour);
    }

    void Room(const std::string& name, platform::Vector3 position) {
        const auto room = engine.world().CreateGameObject(name);
        room->transform().SetPosition(position);
        const auto box = room->AddComponent<platform::physics::BoxCollider>();
        box->size = {4, 4, 4};
        const auto area = room->AddComponent<core::InteriorArea>();
        area->areaCollider = box;
        // Called by hand to tell the area about its collider, once areaCollider has been set.
        area->OnColliderChange(*box);
    }

    void MoveTo(platform::Vector3 position) {
        // Setting the position alone brings no trigger call; the engine step of one fixed physics
        // interval does.
        person->transform().SetPosition(position);
        engine.Step(physics->fixedDeltaTime);
    }

    std::vector<std::string> Materials() const {
        std::vector<std::string> names;
        for (const auto& renderer : renderers)
            names.push_back(renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : "none");
        return names;
    }
};

const std::vector<std::string> kOutside{"Blond_out", "Gray_out"};
const std::vector<std::string> kInside{"Blond_in", "Gray_in"};

TEST_F(StyleMaterialsTest, WalkingInAndOutOfAreasRepaintsEveryStyleObject) {
    // Nothing has painted the objects yet, so the outdoor materials need an explicit Refresh.
    changer->Refresh();
    EXPECT_EQ(Materials(), kOutside);
    MoveTo({0, 0, 0});
    EXPECT_EQ(Materials(), kInside);
    // At 1.5 the person stands in the strip shared by both rooms.
    MoveTo({1.5f, 0, 0});
    EXPECT_EQ(changer->AreasInside().size(), 2u);
    MoveTo({4, 0, 0});  // left the salon, still in the backroom
    EXPECT_EQ(changer->AreasInside().size(), 1u);
    // Leaving one of two areas must not switch to the outdoor materials; that happens only when
    // the list is empty.
    EXPECT_EQ(Materials(), kInside);
    MoveTo({8, 0, 0});
    EXPECT_TRUE(changer->AreasInside().empty());
    EXPECT_EQ(Materials(), kOutside);
}

TEST_F(StyleMaterialsTest, EnteringAListedAreaAgainAddsAndRepaintsNothing) {
    MoveTo({0, 0, 0});
    // Clearing the materials makes a repaint visible: if the second entry painted, names would
    // come back in place of "none".
    for (const auto& renderer : renderers) renderer->SetSharedMaterial(nullptr);
    auto& salon = *engine.world().Find("Salon")->GetComponent<platform::physics::BoxCollider>();
    changer->OnTriggerEnter(salon);
    EXPECT_EQ(changer->AreasInside().size(), 1u);
    EXPECT_EQ(Materials(), (std::vector<std::string>{"none", "none"}));
}

TEST_F(StyleMaterialsTest, ForcedOverlapFindsTheAreasAroundAndRepaintsNothingWithoutOne) {
    person->transform().SetPosition({1.5f, 0, 0});  // placed without a physics step
    changer->ForceOverlap();
    EXPECT_EQ(changer->AreasInside().size(), 2u);
    EXPECT_EQ(Materials(), kInside);

    person->transform().SetPosition({20, 0, 0});
    // The overlap finds nothing and empties the list, but the indoor materials stay until Refresh
    // is called.
    changer->ForceOverlap();
    EXPECT_TRUE(changer->AreasInside().empty());
    EXPECT_EQ(Materials(), kInside);
    changer->Refresh();
    EXPECT_EQ(Materials(), kOutside);
}

TEST_F(StyleMaterialsTest, ColourChangersAreListedOnceAndADestroyedOneIsSkipped) {
    changer->AddStyleMaterialChanger(colours[0]);
    // Neither the repeated changer nor the empty reference is added, so the count stays at two.
    changer->AddStyleMaterialChanger({});
    EXPECT_EQ(changer->MaterialChangers().size(), 2u);
    // A removed changer is no longer told to paint, and its renderer keeps having no material.
    changer->RemoveStyleMaterialChanger(colours[1]);
    changer->Refresh();
    EXPECT_EQ(Materials(), (std::vector<std::string>{"Blond_out", "none"}));

    changer->AddStyleMaterialChanger(colours[1]);
    engine.world().Destroy(*colours[0]->gameObject());
    // Destroy only takes effect when the pending destroys are processed; after that the reference
    // tests as false.
    engine.world().ProcessDestroys();
    ASSERT_FALSE(colours[0]);
    changer->Refresh();  // the hair's changer is gone; the beard still paints
    // Materials() would read through the hair's renderer, which was destroyed along with its
    // object, so only the beard is looked at.
    EXPECT_EQ(renderers[1]->sharedMaterial()->name(), "Gray_out");
    changer->Dispose();
    EXPECT_TRUE(changer->MaterialChangers().empty());
}

TEST_F(StyleMaterialsTest, AColourChangerPaintsItsColourAndNoneWhenTheColourHasNoMaterial) {
    colours[0]->StyleColor = eStyleColorType::Brown;
    EXPECT_EQ(renderers[0]->sharedMaterial(), nullptr) << "setting the colour does not repaint";
    colours[0]->ChangeMaterial(true);
    EXPECT_EQ(renderers[0]->sharedMaterial()->name(), "Brown_in");
    colours[0]->StyleColor = eStyleColorType::Red;
    colours[0]->ChangeMaterial(false);
    // A colour without a material clears the renderer, and the earlier Brown_in does not stay on.
    EXPECT_EQ(renderers[0]->sharedMaterial(), nullptr);
}

TEST(StyleColorTest, RandomColoursCoverEveryColourAndFollowTheGenerator) {
    // The fixed seed makes the 200 draws the same on each run, so finding every colour does not
    // depend on luck.
    platform::Random random(7);
    std::set<eStyleColorType> seen;
    for (int i = 0; i < 200; ++i) {
        const auto color = GetRandomColor(random);
        ASSERT_GE(static_cast<int>(color), 0);
        ASSERT_LT(static_cast<int>(color), kStyleColorCount);
        seen.insert(color);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kStyleColorCount));
    // Two generators with the same seed give the same ten colours, so the result depends on
    // nothing but the generator passed in.
    platform::Random a(3), b(3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(GetRandomColor(a), GetRandomColor(b));
}

}  // namespace
}  // namespace salon::rules
