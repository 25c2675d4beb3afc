/*
 * Moves a character with a sphere collider through two overlapping rooms and checks which
 * materials its renderers carry. The fixture wires physics, injection and rooms, then initializes
 * the changer; a test moves the character or calls the changer directly and compares material
 * names. Physics steps or a forced overlap update the list of areas inside, and that list decides
 * between the inside and outside material. A last test covers the underlying material changer
 * without physics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/visuals/InteriorArea.h"
#include "core/visuals/InteriorMaterialChanger.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SkinnedMeshRenderer.h"

namespace core {
namespace {

using platform::rendering::Material;

std::shared_ptr<Material> Named(const std::string& name) { return std::make_shared<Material>(name); }

// Member order matters: the physics world is built from the engine, so the engine must be declared
// first. It is then also destroyed after the physics world.
struct InteriorMaterialChangerTest : ::testing::Test {
    platform::Engine engine;
    std::shared_ptr<platform::physics::PhysicsWorld> physics =
        std::make_shared<platform::physics::PhysicsWorld>(engine.world(), engine);
    platform::DiContainer container;
    platform::Ref<platform::GameObject> character = engine.world().CreateGameObject("Client");
    platform::Ref<InteriorMaterialChanger> changer;
    std::vector<platform::Ref<platform::rendering::Renderer>> renderers;

    InteriorMaterialChangerTest() {
        // The binding has to exist before the Inject call below, which hands the changer its
        // dependencies from this container.
        container.Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
        character->AddComponent<platform::physics::Rigidbody>();
        character->AddComponent<platform::physics::SphereCollider>()->radius = 0.3f;
        changer = character->AddComponent<InteriorMaterialChanger>();
        changer->outsideMaterial = Named("Exterior");
        changer->insideMaterial = Named("Interior");
        // "Eyes" is part of "Eyes_Glow", so the second renderer keeps its own material in both the
        // inside and the outside state.
        changer->materialExcludeWords = {"Eyes"};
        container.Inject(changer.Get());

        const auto body = engine.world().CreateGameObject("Body", character);
        // The order of these pushes is the order of names in kOutside, kInside and kOwn.
        renderers.push_back(body->AddComponent<platform::rendering::SkinnedMeshRenderer>(Named("Skin")));
        renderers.push_back(body->AddComponent<platform::rendering::MeshRenderer>(Named("Eyes_Glow")));
        const auto hat = engine.world().CreateGameObject("Hat", character);
        hat->SetActive(false);  // inactive renderers are managed too
        renderers.push_back(hat->AddComponent<platform::rendering::MeshRenderer>(Named("Felt")));

        Room("Salon", {0, 0, 0});
        Room("Backroom", {3, 0, 0});  // overlaps the salon between x = 1 and x = 2
        // The nearest room face is at x = -2, so at x = -5 the character is clear of both rooms
        // when the changer initializes and starts with the outside material.
        MoveTo({-5, 0, 0});
        changer->Initialize();
    }

    // Builds a cube with sides of 4 centred on the position, so it reaches 2 units each way: the
    // salon covers x from -2 to 2 and the backroom x from 1 to 5.
    platform::Ref<platform::GameObject> Room(const std::string& name, platform::Vector3 position) {
        const auto room = engine.world().CreateGameObject(name);
        room->transform().SetPosition(position);
        const auto box = room->AddComponent<platform::physics::BoxCollider>();
        box->size = {4, 4, 4};
        const auto area = room->AddComponent<InteriorArea>();
        area->areaCollider = box;
        // Called by hand after areaCollider is set, so that the area deals with the box it has
        // just been given.
        area->OnColliderChange(*box);
        return room;
    }

    void MoveTo(platform::Vector3 position) {
        character->transform().SetPosition(position);
        // Stepping by exactly the fixed interval lets physics notice the new position before the
        // caller checks anything.
        engine.Step(physics->fixedDeltaTime);
    }

    // Reads the shared material of each renderer, in the order of the renderers list, with "none"
    // standing for a missing one.
    std::vector<std::string> Materials() const {
        std::vector<std::string> names;
        for (const auto& renderer : renderers) {
            names.push_back(renderer->sharedMaterial() ? renderer->sharedMaterial()->name() : "none");
        }
        return names;
    }
};

const std::vector<std::string> kOutside{"Exterior", "Eyes_Glow", "Exterior"};
const std::vector<std::string> kInside{"Interior", "Eyes_Glow", "Interior"};
const std::vector<std::string> kOwn{"Skin", "Eyes_Glow", "Felt"};

TEST_F(InteriorMaterialChangerTest, AreasEnteredAndLeftSwapTheMaterialsBackAndForth) {
    EXPECT_EQ(Materials(), kOutside);
    MoveTo({0, 0, 0});
    EXPECT_EQ(Materials(), kInside);
    // At x = 1.5 the character is in both rooms. Leaving one of them next must not bring back the
    // outside material while the other is still listed.
    MoveTo({1.5f, 0, 0});
    EXPECT_EQ(changer->areasInside().size(), 2u);
    MoveTo({4, 0, 0});  // out of the salon, still in the backroom
    EXPECT_EQ(changer->areasInside().size(), 1u);
    EXPECT_EQ(Materials(), kInside);
    // With a radius of 0.3 the sphere's near side is at x = 7.7, past the backroom's face at x =
    // 5.
    MoveTo({8, 0, 0});
    EXPECT_TRUE(changer->areasInside().empty());
    EXPECT_EQ(Materials(), kOutside);
    MoveTo({0, 0, 0});
    EXPECT_EQ(Materials(), kInside);

    // Disposal restores the materials the renderers had before the changer took over, not the
    // outside one.
    changer->Dispose();
    EXPECT_EQ(Materials(), kOwn);
    EXPECT_TRUE(changer->areasInside().empty());
}

TEST_F(InteriorMaterialChangerTest, AnAreaEnteredTwiceIsListedOnce) {
    const platform::Ref<InteriorArea> salon = engine.world().Find("Salon")->GetComponent<InteriorArea>();
    changer->OnEnterArea(salon);
    changer->OnEnterArea(salon);
    EXPECT_EQ(changer->areasInside().size(), 1u);
    // One exit must undo both enters. Were the area listed twice, an entry would remain and the
    // inside material would stay.
    changer->OnExitArea(salon);
    EXPECT_EQ(Materials(), kOutside);
}

TEST_F(InteriorMaterialChangerTest, ForcedOverlapFindsTheAreasAroundAndKeepsTheMaterialWhenThereIsNone) {
    character->transform().SetPosition({1.5f, 0, 0});  // placed without a physics step
    changer->ForceOverlap();
    EXPECT_EQ(changer->areasInside().size(), 2u);
    EXPECT_EQ(Materials(), kInside);

    // The nearest room ends at x = 5, so the overlap finds nothing. The list is emptied but the
    // material is left alone until Refresh applies the state that the list now implies.
    character->transform().SetPosition({20, 0, 0});
    changer->ForceOverlap();
    EXPECT_TRUE(changer->areasInside().empty());
    EXPECT_EQ(Materials(), kInside) << "no area found: the last material stays";
    changer->Refresh();
    EXPECT_EQ(Materials(), kOutside);
}

TEST(MaterialChangerTest, ExclusionLooksAtEachRenderersCurrentMaterial) {
    EXPECT_FALSE(MaterialChanger::ShouldBeExcluded(nullptr, {"Eyes"}));
    const auto eyes = Named("Eyes_Glow");
    EXPECT_FALSE(MaterialChanger::ShouldBeExcluded(eyes.get(), {}));
    // One matching word is enough: "Hair" is absent from the name, but "Glow" is in it. An empty
    // word list excludes nothing, and neither does a missing material.
    EXPECT_TRUE(MaterialChanger::ShouldBeExcluded(eyes.get(), {"Hair", "Glow"}));
    EXPECT_FALSE(MaterialChanger::ShouldBeExcluded(eyes.get(), {"eyes"})) << "case-sensitive";

    // A renderer swapped to a material carrying an excluded word is not swapped again.
    platform::Engine engine;
    const auto object = engine.world().CreateGameObject("Object");
    const auto renderer = object->AddComponent<platform::rendering::MeshRenderer>(Named("Plain"));
    MaterialChanger changer({renderer});
    // The exclusion test reads the material before the swap. "Plain" lacks the word, so this call
    // goes through; the next one sees "Night_Glow" and leaves the renderer as it is.
    changer.ChangeMaterial(Named("Night_Glow"), {"Glow"});
    changer.ChangeMaterial(Named("Day"), {"Glow"});
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Night_Glow");
    // Reset ignores the exclusion, since it brings back "Plain" although the current name contains
    // "Glow".
    changer.ResetMaterial();
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Plain");
    // There is one renderer, so index 5 is out of range and yields null.
    EXPECT_EQ(changer.GetOriginalMaterial(5), nullptr);
}

}  // namespace
}  // namespace core
