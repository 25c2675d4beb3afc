/*
 * Checks a pool that keeps components under a container object in the scene. On construction it
 * adopts matching children and makes only as many more as the requested size needs; Spawn then
 * hands out free ones in registration order and Despawn takes them back. Making a new object needs
 * both a living template and a container in a world. Destruction completes in an engine step, so
 * tests that destroy objects step the engine before checking their references.
 */
#include <gtest/gtest.h>

#include "core/pools/InternalPool.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"

namespace core::pools {
namespace {

// Counts injections, so a test can show that an object was injected exactly once, whether adopted
// or made.
class Tile : public platform::Cloneable<Tile> {
  public:
    void Inject(platform::DiContainer&) override { ++injections; }
    int injections = 0;
};

class InternalPoolTest : public ::testing::Test {
  protected:
    InternalPoolTest() {
        blueprint = templateObject->AddComponent<Tile>();
        container = engine.world().CreateGameObject("List");
    }
    // The cast gives a signed count that compares with plain integers like the pool's Size.
    int Children() const { return static_cast<int>(container->childCount()); }

    platform::Engine engine;
    platform::DiContainer injector;
    std::shared_ptr<platform::GameObject> templateObject = platform::GameObject::CreateDetached("Tile");
    platform::Ref<Tile> blueprint;
    platform::Ref<platform::GameObject> container;
};

TEST_F(InternalPoolTest, AdoptsMatchingChildrenBeforeMakingAny) {
    // Five active children and one inactive make six, more than the three asked for. All six are
    // adopted, the inactive one included, and none is made.
    for (int i = 0; i < 5; ++i) engine.world().CreateGameObject("Placed", container)->AddComponent<Tile>();
    auto inactive = engine.world().CreateGameObject("Hidden", container);
    inactive->AddComponent<Tile>();
    inactive->SetActive(false);

    InternalPool<Tile> pool(blueprint, container, 3, injector.handle());
    EXPECT_EQ(pool.Size(), 6);
    EXPECT_EQ(Children(), 6);
    for (const auto& child : container->children()) {
        // Adopted objects start out free, so those that were active have been switched off.
        EXPECT_FALSE(child->activeSelf());
        EXPECT_EQ(child->GetComponent<Tile>()->injections, 1);
    }
}

TEST_F(InternalPoolTest, GrowsByOneAndReusesTheOldestFreeObject) {
    InternalPool<Tile> pool(blueprint, container, 3, injector.handle());
    EXPECT_EQ(pool.Size(), 3);
    std::vector<platform::Ref<Tile>> spawned;
    // The first three calls use the prepared tiles; the fourth finds none free and adds exactly
    // one, giving a size of 4.
    for (int i = 0; i < 4; ++i) spawned.push_back(pool.Spawn());
    EXPECT_EQ(pool.Size(), 4);
    EXPECT_EQ(Children(), 4);
    EXPECT_TRUE(spawned[3]->gameObject()->activeSelf());
    EXPECT_EQ(spawned[3]->injections, 1);

    // Returned in the reverse of registration order, so the two possible reuse orders would give
    // different tiles.
    pool.Despawn(spawned[2]);
    pool.Despawn(spawned[0]);
    EXPECT_FALSE(spawned[0]->gameObject()->activeSelf());
    EXPECT_EQ(pool.Spawn(), spawned[0]);  // registration order, not despawn order
    EXPECT_EQ(pool.Spawn(), spawned[2]);
    EXPECT_EQ(pool.Size(), 4);
}

TEST_F(InternalPoolTest, DespawnParksUnderTheContainerKeepingTheWorldPosition) {
    InternalPool<Tile> pool(blueprint, container, 1, injector.handle());
    auto elsewhere = engine.world().CreateGameObject("Elsewhere");
    elsewhere->transform().SetPosition({10, 0, 0});
    const auto tile = pool.Spawn();
    tile->gameObject()->SetParent(elsewhere, false);
    // Under a parent at (10, 0, 0) the local (1, 2, 3) is the world position (11, 2, 3), which
    // must survive the move back to the container.
    tile->gameObject()->transform().SetLocalPosition({1, 2, 3});

    pool.Despawn(tile);
    EXPECT_EQ(tile->gameObject()->parent(), container);
    EXPECT_EQ(tile->gameObject()->transform().position(), (platform::Vector3{11, 2, 3}));

    // A tile the pool never registered is ignored: it stays active and is not taken in.
    const auto stranger = engine.world().CreateGameObject("Stranger")->AddComponent<Tile>();
    pool.Despawn(stranger);
    EXPECT_TRUE(stranger->gameObject()->activeSelf());
    EXPECT_EQ(pool.Size(), 1);
}

TEST_F(InternalPoolTest, DestroyedObjectsReadAsGoneAndDoNotBlockReuse) {
    InternalPool<Tile> pool(blueprint, container, 3, injector.handle());
    const auto first = pool.Spawn();
    const auto second = pool.Spawn();
    pool.Despawn(first);
    pool.Despawn(second);
    // The destroyed tile comes first in registration order, so Spawn has to get past it to reach
    // the second.
    engine.world().Destroy(*first->gameObject());
    engine.Step(0.016f);

    EXPECT_EQ(pool.Spawn(), second);  // the next free object, not a new one
    // Three tiles were made and one was destroyed. Its entry is gone and no replacement was made.
    EXPECT_EQ(pool.Size(), 2);
    pool.Despawn(first);  // gone: ignored
    EXPECT_EQ(pool.Size(), 2);
}

TEST_F(InternalPoolTest, OnlyRefersToItsTemplateSoOneThatIsGoneMakesNothing) {
    platform::LogCapture log;
    InternalPool<Tile> pool(blueprint, container, 0, injector.handle());
    // With an initial size of 0 no tile exists yet, so Spawn must use the template. The pool's
    // reference does not keep it alive, and the result is null with a log entry.
    templateObject.reset();  // its owner lets it go
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("no template"));
}

TEST_F(InternalPoolTest, DisposeDestroysEveryPooledObject) {
    auto pool = std::make_unique<InternalPool<Tile>>(blueprint, container, 2, injector.handle());
    // A second reference that watches the tile. Size drops to 0 at once, while the tile itself is
    // gone after the step.
    const platform::Ref<Tile> spawned(pool->Spawn());
    pool->Dispose();
    EXPECT_EQ(pool->Size(), 0);
    engine.Step(0.016f);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(Children(), 0);
}

TEST_F(InternalPoolTest, WithoutALiveContainerSpawnGivesNothing) {
    auto detached = platform::GameObject::CreateDetached("Loose");
    // The container is alive as an object but was created outside any world, and Spawn answers
    // with null. The empty braces pass no injector.
    InternalPool<Tile> pool(blueprint, detached, 0, {});
    EXPECT_EQ(pool.Spawn(), nullptr);
}

}  // namespace
}  // namespace core::pools
