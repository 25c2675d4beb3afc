// The example gameplay root, its start task and the template's small scene utilities.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/messaging/IMessageBus.h"
#include "core/messaging/MessageBus.h"
#include "framework_extras/template_ui/ExampleAchievements.h"
#include "framework_extras/template_ui/ExampleGameplaySystem.h"
#include "framework_extras/template_ui/SnapshotCamera.h"
#include "framework_extras/template_ui/TaskStartExmapleGameplay.h"
#include "framework_extras/template_ui/TemplateUiRig.h"
#include "framework_extras/template_ui/TemplateUtilities.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::template_ui {
namespace {

using platform::Ref;

// Stands in for a real UI system by counting how often the initialise and tick hooks are reached.
// The tests read the counts to tell whether the gameplay root forwarded a call, so no menus or
// containers are needed. lastDelta keeps the value of the latest tick alone.
class CountingUISystem : public platform::Cloneable<CountingUISystem, core::ui::UISystem> {
  public:
    int initializations = 0;
    int ticks = 0;
    float lastDelta = 0;

  protected:
    void InitializeInternal() override { ++initializations; }
    void TickInternal(float deltaTime) override {
        ++ticks;
        lastDelta = deltaTime;
    }
};

// Walks one gameplay root through its states: untouched, initialised but not playing, started by
// the task, paused and resumed. The UI tick count may grow in the started and resumed states and
// must stand still in the others.
TEST(ExampleGameplaySystemTest, TheStartTaskInitialisesAndPlaysAndOnlyPlayingTicksTheUI) {
    test::TemplateUiRig rig;
    auto object = rig.ui.engine.world().CreateGameObject("Gameplay");
    auto ui = object->AddComponent<CountingUISystem>();
    auto gameplay = object->AddComponent<ExampleGameplaySystem>();
    gameplay->uiSystem_ = ui;
    auto task = rig.ui.engine.world().CreateGameObject("Start")->AddComponent<TaskStartExmapleGameplay>();
    task->gameplaySystem_ = gameplay;

    rig.Steps(2, 0.05f);
    EXPECT_EQ(ui->ticks, 0) << "not playing before the task";
    // Playing is switched off by hand so that the step after Initialize tests the playing flag
    // alone: the root is initialised by then, and the UI must still get no tick.
    gameplay->IsPlaying = false;
    gameplay->Initialize();
    rig.Steps(1, 0.05f);
    EXPECT_EQ(ui->ticks, 0) << "initialised but not playing";

    // Clearing the flag makes the task face a root that looks uninitialised. The UI is then
    // initialised a second time, which with the explicit Initialize above gives the count of 2.
    gameplay->IsInitialized = false;
    task->DoStart();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(gameplay->IsInitialized);
    EXPECT_TRUE(gameplay->IsPlaying);
    EXPECT_EQ(ui->initializations, 2);
    // One step while playing must give exactly one UI tick, with the frame's delta handed on
    // unchanged.
    rig.Steps(1, 0.05f);
    EXPECT_EQ(ui->ticks, 1);
    EXPECT_FLOAT_EQ(ui->lastDelta, 0.05f);

    gameplay->Pause();
    rig.Steps(2, 0.05f);
    EXPECT_EQ(ui->ticks, 1);
    gameplay->Resume();
    rig.Steps(1, 0.05f);
    EXPECT_EQ(ui->ticks, 2);
}

TEST(SnapshotCameraTest, TheTextureIsTheScreenDividedWithHalvesRoundedToEven) {
    const struct {
        int screen;
        int divisor;
        int side;
    } rows[] = {{1080, 4, 270}, {1082, 4, 270}, {1086, 4, 272}, {1920, 1, 1920},
                {5, 2, 2},      {7, 2, 4},      {1000, 3, 333}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.screen) + " / " + std::to_string(row.divisor));
        EXPECT_EQ(SnapshotCamera::TextureSide(row.screen, row.divisor), row.side);
    }
}

// Builds a snapshot camera that has already woken with the given exposure time. The rig is
// declared before the two references, so it is destroyed after them.
struct SnapshotFixture {
    explicit SnapshotFixture(float exposure) {
        rig.ui.engine.screen().SetResolution(1080, 1920);
        auto object = rig.ui.engine.world().CreateGameObject("Snapshot");
        // The object stays inactive until both components exist and the fields are set, because
        // waking is what sizes the texture from the screen and the divisor. Activated earlier, it
        // would wake with the default settings.
        object->SetActive(false);
        camera = object->AddComponent<platform::SceneCamera>();
        snapshot = object->AddComponent<SnapshotCamera>();
        snapshot->resolutionDownsampling = 4;
        snapshot->exposureTime = exposure;
        object->SetActive(true);
    }
    test::TemplateUiRig rig;
    Ref<platform::SceneCamera> camera;
    Ref<SnapshotCamera> snapshot;
};

// With a 1080 x 1920 screen and a divisor of 4 the texture is 270 x 480. The camera must share
// that same texture, not one of equal size, and stay off until a snapshot is asked for.
TEST(SnapshotCameraTest, WakingSizesTheTextureAndTurnsTheCameraOff) {
    SnapshotFixture fixture(0.05f);
    EXPECT_EQ(fixture.snapshot->targetTexture->width, 270);
    EXPECT_EQ(fixture.snapshot->targetTexture->height, 480);
    EXPECT_FALSE(fixture.camera->enabled());
    EXPECT_EQ(fixture.camera->targetTexture, fixture.snapshot->targetTexture);
}

// The expected counts fit a check made against the time gathered before the current frame. With
// steps of 0.02 and an exposure of 0.05, the frames see 0, 0.02, 0.04 and 0.06, so three leave the
// camera on and the fourth closes it. For 0.04 the third frame already finds the exposure reached,
// and for 0 the first one does.
TEST(SnapshotCameraTest, TheCameraRendersUntilTheFirstFrameThatFindsTheExposureReached) {
    const struct {
        float exposure;
        int framesOpen;  // frames after TakeSnapshot that leave the camera on
    } rows[] = {{0.0f, 0}, {0.05f, 3}, {0.04f, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.exposure);
        SnapshotFixture fixture(row.exposure);
        fixture.snapshot->TakeSnapshot();
        EXPECT_TRUE(fixture.camera->enabled());
        int open = 0;
        // The limit of 10 frames ends the loop even if the snapshot never closes. The state is
        // read again after the step, so the closing frame is not counted.
        for (int frame = 0; frame < 10 && fixture.snapshot->isOpen(); ++frame) {
            fixture.rig.ui.Step(0.02f);
            if (fixture.snapshot->isOpen()) ++open;
        }
        EXPECT_EQ(open, row.framesOpen);
        EXPECT_FALSE(fixture.camera->enabled());
    }
}

TEST(TemplateUtilitiesTest, TheFrameRateSetterActsWhenItsObjectWakes) {
    test::TemplateUiRig rig;
    auto object = rig.ui.engine.world().CreateGameObject("FrameRate");
    object->SetActive(false);
    auto setter = object->AddComponent<SetupTargetFrameRate>();
    setter->targetFrameRate_ = 30;
    // Shows that adding the component to an inactive object has no effect yet, and that 30 is not
    // simply the rate the application starts with.
    EXPECT_NE(rig.ui.engine.application().targetFrameRate(), 30);
    object->SetActive(true);
    EXPECT_EQ(rig.ui.engine.application().targetFrameRate(), 30);
}

// Goes through the label choices in order: neither set gives an empty string and no info message,
// the rich label alone gives its text with the markup kept, and with both set the plain label
// wins.
TEST(TemplateUtilitiesTest, CopyTakesThePlainLabelElseTheRichOneAndPlacesNothing) {
    platform::LogCapture log;
    test::TemplateUiRig rig;
    auto object = rig.ui.engine.world().CreateGameObject("Copy");
    auto copier = object->AddComponent<CopyToClipboard>();
    EXPECT_EQ(copier->Copy(), "");
    EXPECT_EQ(log.Count(platform::LogType::Info), 0);
    auto rich = rig.AddLabel(object, "Rich");
    rich->text = "<b>rich</b>";
    copier->richLabel_ = rich;
    EXPECT_EQ(copier->Copy(), "<b>rich</b>");
    auto plain = rig.AddLabel(object, "Plain");
    plain->text = "plain";
    copier->label_ = plain;
    EXPECT_EQ(copier->Copy(), "plain");
    EXPECT_TRUE(log.ContainsSubstring("#CopyToClipboard# No clipboard on this device"));
}

TEST(ExampleAchievementsTest, ContainersMapOnlyTheExactFirstAchievementName) {
    const AndroidAchievementsContainer android;
    const iOSAchievementsContainer ios;
    EXPECT_EQ(android.GetAchivementNativeId("ACHIEVEMENT_01"),
              AndroidAchievementsContainer::kAchievement01Id);
    EXPECT_EQ(ios.GetAchivementNativeId("ACHIEVEMENT_01"), iOSAchievementsContainer::kAchievement01Id);
    // A different case, a different number and an empty name must all give an empty id, so the
    // lookup neither ignores case nor falls back to the first achievement.
    for (const char* name : {"achievement_01", "ACHIEVEMENT_02", ""}) {
        EXPECT_EQ(android.GetAchivementNativeId(name), "") << name;
        EXPECT_EQ(ios.GetAchivementNativeId(name), "") << name;
    }
}

TEST(ExampleAchievementsTest, TheInstallerBindsTheAndroidContainer) {
    platform::DiContainer container;
    // The bus is bound before the installer runs, so it is already available to whatever the
    // installer's bindings resolve.
    container.Bind<core::messaging::IMessageBus>().FromInstance(
        std::shared_ptr<core::messaging::IMessageBus>(std::make_shared<core::messaging::MessageBus>()));
    DiAchievementSystemInstallerExampe installer;
    container.Install(installer);
    const auto bound = container.TryResolve<core::IAchievementsContainer>();
    // Stops the test here when nothing is bound, since the next line dereferences the result.
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->GetAchivementNativeId("ACHIEVEMENT_01"), AndroidAchievementsContainer::kAchievement01Id);
}

}  // namespace
}  // namespace framework_extras::template_ui
