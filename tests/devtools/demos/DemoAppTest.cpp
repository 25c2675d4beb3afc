// The entry of `salon --demo NAME`: a demo scene loaded on an engine of its own.
#include <gtest/gtest.h>

#include "app/salon/DemoApp.h"
#include "devtools/demos/fsm/FSMDemoController.h"
#include "devtools/demos/walk/WalkDemoController.h"
#include "platform/camera/SceneCamera.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/World.h"

namespace {

TEST(DemoApp, LoadsTheNamedDemoSceneWithItsCameraAndController) {
    {
        // The block ends the first demo's life, and its engine's with it, before the second demo
        // is made.
        app::salon::DemoApp demo("fsm");
        // Started after the constructor, the capture holds the messages of Load and what follows,
        // so the error count leaves construction out.
        platform::LogCapture log;
        ASSERT_TRUE(demo.Load());
        EXPECT_EQ(log.Count(platform::LogType::Error), 0);
        EXPECT_TRUE(log.ContainsSubstring("#Demo# Scene FsmDemo loaded"));
        EXPECT_TRUE(demo.engine().world().FindObjectOfType<devtools::demos::fsm::FSMDemoController>());
        EXPECT_TRUE(demo.engine().world().FindObjectOfType<platform::SceneCamera>());
    }
    app::salon::DemoApp demo("walk");
    ASSERT_TRUE(demo.Load());
    EXPECT_TRUE(demo.engine().world().FindObjectOfType<devtools::demos::walk::WalkDemoController>());
}

TEST(DemoApp, AnUnknownDemoLoadsNothingAndSaysSo) {
    app::salon::DemoApp demo("boot");
    platform::LogCapture log;
    // The failure is reported by the return value and a log line that quotes the requested name;
    // nothing is thrown.
    EXPECT_FALSE(demo.Load());
    EXPECT_TRUE(log.ContainsSubstring("#Demo# No demo named \"boot\""));
}

}  // namespace
