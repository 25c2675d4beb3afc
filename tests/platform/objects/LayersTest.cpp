/*
 * Checks that SetLayerRecursively reaches a whole subtree through an inactive object and leaves
 * objects outside it alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Layers.h"

namespace platform {
namespace {

TEST(LayersTest, TheWholeTreeTakesTheLayerInactiveObjectsIncluded) {
    Engine engine;
    const auto root = engine.world().CreateGameObject("Root");
    const auto hidden = engine.world().CreateGameObject("Hidden", root);
    hidden->SetActive(false);
    // Sits below the inactive object, so a walk that skipped Hidden would miss this one as well.
    const auto deep = engine.world().CreateGameObject("Deep", hidden);
    const auto other = engine.world().CreateGameObject("Other");
    SetLayerRecursively(*root, 7);
    EXPECT_EQ(root->layer(), 7);
    EXPECT_EQ(hidden->layer(), 7);
    EXPECT_EQ(deep->layer(), 7);
    EXPECT_EQ(other->layer(), 0);
}

}  // namespace
}  // namespace platform
