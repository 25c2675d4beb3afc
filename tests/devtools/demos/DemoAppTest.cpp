// `salon --demo NAME`: the option, and the demo entry that loads a demo scene on an engine of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/salon/DemoApp.h"
#include "core/app/AppOptions.h"
#include "devtools/demos/fsm/FSMDemoController.h"
#include "devtools/demos/walk/WalkDemoController.h"
#include "platform/camera/SceneCamera.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/World.h"

namespace {

TEST(DemoOption, NamesOneOfTheTwoDemosAndTheHelpListsThem) {
    struct Case {
        std::vector<std::string> args;
        const char* demo;   // none: refused
        const char* error;  // part of the refusal
    };
    const std::vector<Case> cases = {
        {{"--demo", "fsm"}, "fsm", ""},
        {{"--headless", "--demo", "walk", "--seconds", "2"}, "walk", ""},
        {{"--demo", "boot"}, nullptr, "--demo needs fsm or walk, not \"boot\""},
        {{"--demo"}, nullptr, "--demo needs fsm or walk"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.args.back());
        std::string error;
        const auto options = core::app::ParseOptions(row.args, error);
        ASSERT_EQ(options.has_value(), row.demo != nullptr) << error;
        if (options)
            EXPECT_EQ(options->demo, row.demo);
        else
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(core::app::ParseOptions({}, error)->demo) << "no demo: the game";
    const std::string usage = core::app::Usage();
    EXPECT_NE(usage.find("--demo fsm"), std::string::npos);
    EXPECT_NE(usage.find("--demo walk"), std::string::npos);
}

TEST(DemoApp, LoadsTheNamedDemoSceneWithItsCameraAndController) {
    {
        salon::app::DemoApp demo("fsm");
        platform::LogCapture log;
        ASSERT_TRUE(demo.Load());
        EXPECT_EQ(log.Count(platform::LogType::Error), 0);
        EXPECT_TRUE(log.ContainsSubstring("#Demo# Scene FsmDemo loaded"));
        EXPECT_TRUE(demo.engine().world().FindObjectOfType<devtools::demos::fsm::FSMDemoController>());
        EXPECT_TRUE(demo.engine().world().FindObjectOfType<platform::SceneCamera>());
    }
    salon::app::DemoApp demo("walk");
    ASSERT_TRUE(demo.Load());
    EXPECT_TRUE(demo.engine().world().FindObjectOfType<devtools::demos::walk::WalkDemoController>());
}

TEST(DemoApp, AnUnknownDemoLoadsNothingAndSaysSo) {
    salon::app::DemoApp demo("boot");
    platform::LogCapture log;
    EXPECT_FALSE(demo.Load());
    EXPECT_TRUE(log.ContainsSubstring("#Demo# No demo named \"boot\""));
}

}  // namespace
