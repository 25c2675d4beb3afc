/*
 * Opens and closes ReceptionService over a test scene and checks that the scene's reception
 * follows, filed under the work area its record names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/reception/ReceptionScene.h"

namespace salon::game::time {
namespace {

TEST(ReceptionControllerQueueTest, TheServiceOpensAndClosesTheSalonsReceptionByItsWorkArea) {
    salontest::ReceptionScene scene;
    scene.records->byId.at("B_RECEPTION_AREA")->workArea = "ZezuvIder";
    ReceptionService service({scene.zones, nullptr, {}});

    service.Open();
    EXPECT_TRUE(scene.reception->IsOpen());
    ASSERT_EQ(service.ReceptionByAreas.size(), 1u);  // the waiting area is no reception
    // The cast gives null for a controller of another type, so the assertion has to stand before
    // Controller is read.
    const auto queue = std::dynamic_pointer_cast<ReceptionControllerQueue>(
        service.ReceptionByAreas.at(rules::eWorkAreaType::ZezuvIder));
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->Controller(), scene.reception);

    // With one client queued at closing time, the log entry shows that Close reaches the waiting
    // clients as well as the reception itself.
    scene.QueueClients(1);
    service.Close();
    EXPECT_FALSE(scene.reception->IsOpen());
    EXPECT_FALSE(service.IsOpen);
    EXPECT_NE(std::ranges::find(*scene.log, "c0 closed"), scene.log->end());
}

TEST(ReceptionControllerQueueTest, AnUnknownWorkAreaNameReadsAsNone) {
    salontest::ReceptionScene scene;
    scene.records->byId.at("B_RECEPTION_AREA")->workArea = "Spa";
    EXPECT_EQ(ReceptionControllerQueue(scene.reception).WorkAreaType(), rules::eWorkAreaType::None);
}

}  // namespace
}  // namespace salon::game::time
