/*
 * Builds small object trees and checks how QueueView reads them: after Initialize the last child
 * is the entry and those before it are the places, in child order. Positions and rotations are
 * then asked for by slot index. One test passes the view to a real QueueController, another copies
 * an object that was already scanned, and the last looks the component up by name in the registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/queue/QueueConstants.h"
#include "modules/queue/QueueController.h"
#include "modules/queue/QueueView.h"
#include "modules/wiring/QueueComponents.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::queue {
namespace {

TEST(QueueViewTest, NamesItsChildrenAndClampsPlacesToTheEnds) {
    platform::Engine engine;
    auto root = engine.world().CreateGameObject("Queue");
    root->transform().SetLocalPosition({10, 0, 0});
    // Four children give three places at z 0, 1 and 2 and the entry at z 3. The root's x of 10
    // appears in the expected points because they are in world space.
    for (int i = 0; i < 4; ++i) {
        auto child = engine.world().CreateGameObject("P" + std::to_string(i), root);
        child->transform().SetLocalPosition({0, 0, float(i)});
    }
    root->GetChild(2)->transform().SetLocalRotation(platform::Quaternion::Euler(0, 90, 0));
    auto view = root->AddComponent<QueueView>();
    EXPECT_EQ(view->Capacity(), 0);
    view->Initialize();

    EXPECT_EQ(view->Capacity(), 3);
    std::vector<std::string> names;
    for (const auto& child : root->children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"01", "02", "03", "Entry"}));
    EXPECT_EQ(view->GetQueueWorldPosition(0), (platform::Vector3{10, 0, 0}));
    // An index below 0 falls back to slot 0 and one past the end to slot 2. Only that child is
    // rotated, so index 7 has to give its 90 degrees.
    EXPECT_EQ(view->GetQueueWorldPosition(-3), (platform::Vector3{10, 0, 0}));
    EXPECT_EQ(view->GetQueueWorldPosition(5), (platform::Vector3{10, 0, 2}));
    EXPECT_EQ(view->GetQueueWorldRotation(7), platform::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(view->GetEntryWorldPoint(), (platform::Vector3{10, 0, 3}));

    // Scanning again keeps the order and the names.
    view->Initialize();
    EXPECT_EQ(root->GetChild(3)->name(), "Entry");
    EXPECT_EQ(view->Capacity(), 3);
}

TEST(QueueViewTest, AViewWithoutPlacesGivesInvalidPointsAndAnAlwaysFullQueue) {
    platform::Engine engine;
    auto root = engine.world().CreateGameObject("Queue");
    engine.world().CreateGameObject("OnlyEntry", root);
    auto view = root->AddComponent<QueueView>();
    view->Initialize();
    EXPECT_EQ(view->Capacity(), 0);
    EXPECT_EQ(view->GetQueueWorldPosition(0), QueueConstants::INVALID_QUEUE_POSITION);
    EXPECT_EQ(view->GetQueueWorldRotation(0), QueueConstants::INVALID_QUEUE_ROTATION);
    EXPECT_EQ(root->GetChild(0)->name(), "Entry");

    QueueController queue(QueueModel(view->Capacity()), view);
    queue.Initialize();
    queue.Open();
    // With a capacity of 0 the queue is full while it holds nothing, so no element can join.
    EXPECT_TRUE(queue.IsFull());
}

TEST(QueueViewTest, ACopyOfAScannedViewUsesTheCopysPlaces) {
    platform::Engine engine;
    auto root = engine.world().CreateGameObject("Queue");
    for (int i = 0; i < 3; ++i)
        engine.world().CreateGameObject("P", root)->transform().SetLocalPosition({0, 0, float(i)});
    root->AddComponent<QueueView>()->Initialize();
    auto copy = engine.world().Instantiate(*root);
    // Moving only the copy tells the two apart: a view still tied to the original's children would
    // answer x 0 instead of 5. The test does not initialize the copied view again.
    copy->transform().SetLocalPosition({5, 0, 0});
    const auto view = copy->GetComponent<QueueView>();
    EXPECT_EQ(view->GetQueueWorldPosition(1), (platform::Vector3{5, 0, 1}));
    EXPECT_EQ(view->GetEntryWorldPoint(), (platform::Vector3{5, 0, 2}));
}

TEST(QueueViewTest, IsRegisteredForSceneFiles) {
    platform::ComponentRegistry registry;
    wiring::RegisterQueueComponents(registry);
    const auto* entry = registry.Find("QueueView");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QueueView>(entry->create()), nullptr);
}

}  // namespace
}  // namespace modules::queue
