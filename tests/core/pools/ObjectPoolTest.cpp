/*
 * Checks the pool of whole game objects, whose elements are listed with a used flag. Initialize
 * parks listed objects and fills up to the initial size, Provide hands out the first free element
 * or makes one, and Free deactivates it and, if so set, parks it again. Register and Unregister
 * change the list by hand. The pool owns what it lists: Unregister and Dispose also destroy the
 * objects, which shows after an engine step.
 */
#include <gtest/gtest.h>

#include "core/pools/ObjectPool.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Cloneable.h"

namespace core::pools {
namespace {

class Marker : public platform::Cloneable<Marker> {
  public:
    void Inject(platform::DiContainer&) override { ++injections; }
    int injections = 0;
};

class ObjectPoolTest : public ::testing::Test {
  protected:
    ObjectPoolTest() {
        pool = engine.world().CreateGameObject("Pool")->AddComponent<ObjectPool>();
        parked = engine.world().CreateGameObject("Parked");
        // A separate parent and an unusual position make parking visible; an untouched object
        // would have neither.
        pool->pooledParent = parked;
        pool->pooledPosition = {0, -100, 0};
        templateObject->AddComponent<Marker>();
        pool->blueprint = templateObject;
        // Injected before any test calls Initialize, so objects made by the pool can be injected
        // in turn.
        pool->Inject(container);
    }

    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<platform::GameObject> templateObject = platform::GameObject::CreateDetached("Effect");
    platform::Ref<ObjectPool> pool;
    platform::Ref<platform::GameObject> parked;
};

TEST_F(ObjectPoolTest, InitializeParksPlacedObjectsAndGrowsOnlyOnce) {
    auto placed = engine.world().CreateGameObject("Placed");
    // Listed as in use, so the IsUsed check below shows that Initialize resets the flag.
    pool->pooledElements.emplace_back(placed, true);
    // The initial size is a total, not an addition: one placed object plus two new ones make
    // three.
    pool->initialElements = 3;
    pool->Initialize();
    // The second call must change nothing; the size stays at 3.
    pool->Initialize();
    ASSERT_EQ(pool->pooledElements.size(), 3u);
    EXPECT_EQ(parked->childCount(), 3u);
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_FALSE(pool->pooledElements[0].IsUsed);
    EXPECT_EQ(placed->transform().position(), pool->pooledPosition);
    // Element 0 is the placed object, so element 1 is the first one the pool made itself.
    EXPECT_EQ(pool->pooledElements[1].SceneObject.Get()->GetComponent<Marker>()->injections, 1);
}

TEST_F(ObjectPoolTest, ProvideReusesTheOldestFreeElementAndGrowsByOne) {
    pool->initialElements = 2;
    pool->Initialize();
    const auto a = pool->Provide();
    const auto b = pool->Provide();
    // Both initial elements are in use by now, so this call grows the pool from 2 to 3.
    const auto c = pool->Provide();
    EXPECT_EQ(pool->pooledElements.size(), 3u);
    EXPECT_TRUE(c->activeSelf());
    // Freed as b, then a, yet handed out as a, then b: reuse follows the list, not the order of
    // freeing.
    EXPECT_TRUE(pool->Free(b));
    EXPECT_TRUE(pool->Free(a));
    EXPECT_EQ(pool->Provide(), a);
    EXPECT_EQ(pool->Provide(), b);
}

TEST_F(ObjectPoolTest, FreeParksOrLeavesTheObjectWhereItIs) {
    pool->Initialize();
    auto holder = engine.world().CreateGameObject("Holder");
    // With reparenting the object ends under parked at (0, -100, 0). Without it, it stays under
    // holder at (5, 5, 5) and is only switched off.
    for (const bool reparent : {true, false}) {
        pool->reparentOnFree = reparent;
        const auto object = pool->Provide();
        object->SetParent(holder);
        object->transform().SetPosition({5, 5, 5});
        EXPECT_TRUE(pool->Free(object));
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(object->parent(), reparent ? parked : holder);
        EXPECT_EQ(object->transform().position(),
                  reparent ? pool->pooledPosition : platform::Vector3(5, 5, 5));
    }
    // An object that is not in the list gives false.
    EXPECT_FALSE(pool->Free(engine.world().CreateGameObject("Stranger")));
}

TEST_F(ObjectPoolTest, FreeAllFreesEveryElementAndChangesNothingWhenAllAreFree) {
    pool->initialElements = 2;
    pool->Initialize();
    // Nothing is in use yet, so this call must neither add nor drop elements.
    pool->FreeAll();
    EXPECT_EQ(pool->pooledElements.size(), 2u);
    EXPECT_EQ(parked->childCount(), 2u);
    pool->Provide();
    pool->Provide();
    pool->FreeAll();
    for (const auto& element : pool->pooledElements) {
        EXPECT_FALSE(element.IsUsed);
        EXPECT_FALSE(element.SceneObject.Get()->activeSelf());
    }
}

TEST_F(ObjectPoolTest, RegisterUnregisterAndDisposeOwnTheirObjects) {
    pool->Initialize();
    auto extra = engine.world().CreateGameObject("Extra");
    EXPECT_TRUE(pool->Register(extra));
    EXPECT_EQ(extra->parent(), parked);
    EXPECT_FALSE(extra->activeSelf());
    // Registering makes the object available at once, and no free element stands before it in the
    // list.
    EXPECT_EQ(pool->Provide(), extra);

    // Watches the object beyond its removal, since Unregister destroys it as well as taking it off
    // the list. A second call finds no entry and gives false.
    const platform::Ref<platform::GameObject> removed(extra);
    EXPECT_TRUE(pool->Unregister(extra));
    EXPECT_FALSE(pool->Unregister(extra));
    engine.Step(0.016f);
    EXPECT_FALSE(removed);

    // This object is still in use when Dispose runs, and it is destroyed all the same.
    const platform::Ref<platform::GameObject> made(pool->Provide());
    pool->Dispose();
    EXPECT_TRUE(pool->pooledElements.empty());
    engine.Step(0.016f);
    EXPECT_FALSE(made);
}

TEST_F(ObjectPoolTest, DestroyedElementsReadAsGone) {
    pool->initialElements = 2;
    pool->Initialize();
    // The references are copied out of the list first, because the entry of the destroyed object
    // disappears from it.
    const auto first = pool->pooledElements[0].SceneObject;
    const auto second = pool->pooledElements[1].SceneObject;
    engine.world().Destroy(*first);
    engine.Step(0.016f);
    EXPECT_EQ(pool->Provide(), second);
    // The dead entry was dropped and the living free one reused, so 2 became 1 and nothing was
    // made.
    EXPECT_EQ(pool->pooledElements.size(), 1u);
    EXPECT_FALSE(pool->Free(first));
}

}  // namespace
}  // namespace core::pools
