/*
 * Takes one typed pool through its whole cycle: initialise, hand out, grow, free, reuse and
 * unregister. Elements are components instead of game objects, so activity and position are read
 * through gameObject(). The steps build on each other, since each expected size depends on the
 * calls before it.
 */
#include <gtest/gtest.h>

#include "core/pools/Pool.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Cloneable.h"

namespace core::pools {
namespace {

class Emote : public platform::Cloneable<Emote> {};

TEST(PoolTest, TypedPoolParksAndReusesComponents) {
    platform::Engine engine;
    auto pool = engine.world().CreateGameObject("Emotes")->AddComponent<Pool<Emote>>();
    auto parked = engine.world().CreateGameObject("Parked");
    pool->pooledParent = parked;
    pool->pooledPosition = {0, -50, 0};
    // This local owner keeps the template alive for the whole test, as the pool makes new
    // components from it.
    const auto templateObject = platform::GameObject::CreateDetached("Emote");
    pool->blueprint = templateObject->AddComponent<Emote>();
    auto placed = engine.world().CreateGameObject("Placed")->AddComponent<Emote>();
    pool->pooledElements.push_back({placed, true});
    // The placed component counts towards the two, so Initialize makes just one more, which starts
    // inactive.
    pool->initialElements = 2;

    pool->Initialize();
    ASSERT_EQ(pool->pooledElements.size(), 2u);
    EXPECT_TRUE(placed->gameObject()->activeSelf());  // listed elements keep their activity
    EXPECT_EQ(placed->gameObject()->parent(), parked);
    EXPECT_FALSE(pool->pooledElements[1].sceneObject.Get()->gameObject()->activeSelf());

    const auto first = pool->Provide();
    const auto second = pool->Provide();
    // The placed and the made component are both taken, so this third call grows the pool to 3.
    const auto third = pool->Provide();
    EXPECT_EQ(first, placed);
    EXPECT_EQ(pool->pooledElements.size(), 3u);
    EXPECT_TRUE(third->gameObject()->activeSelf());

    // Moved out of the parking place first, so the parent check after Free proves that it was put
    // back.
    third->gameObject()->SetParent(nullptr);
    EXPECT_TRUE(pool->Free(third));
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_EQ(third->gameObject()->parent(), parked);
    EXPECT_EQ(third->gameObject()->transform().position(), pool->pooledPosition);
    // The first two are still in use, which leaves the freed one as the only candidate.
    EXPECT_EQ(pool->Provide(), third);
    // An element in use can be unregistered too; the size goes from 3 to 2.
    EXPECT_TRUE(pool->Unregister(second));
    EXPECT_EQ(pool->pooledElements.size(), 2u);
}

}  // namespace
}  // namespace core::pools
