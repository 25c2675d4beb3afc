/*
 * Checks the object graph that the analytics installer puts into a container, and two attribution
 * tasks that run on top of it. The fixture creates the installer and its assets as live scene
 * components, installs the outside services and then analytics, and finalizes the container. The
 * tests resolve types from that container and compare them by identity or by what the recording
 * SDKs logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/analytics_events/BusinessEvent.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/outside/DIOutsideServicesInstaller.h"
#include "platform/outside/RecordingAttributionSdk.h"
#include "platform/outside/RecordingProductAnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/DIAnalyticsControllerInstaller.h"
#include "services/analytics/SettingsHack.h"
#include "services/analytics/TaskInitializeAttribution.h"
#include "services/analytics/TaskStartAttribution.h"

namespace services::analytics {
namespace {

namespace ae = core::analytics_events;

// The engine is declared first, so it is destroyed after the container and the installer pointer
// that refer to objects in its world.
struct InstalledAnalytics {
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<DIAnalyticsControllerInstaller> installer;
    std::shared_ptr<ae::AnalyticsSettings> own = std::make_shared<ae::AnalyticsSettings>();

    // The build flag, the assets and the optional SettingsHack are all in place before the
    // installer runs, since the choice of settings depends on them.
    explicit InstalledAnalytics(bool editor, bool withHack) {
        engine.application().build().isEditor = editor;
        installer = engine.world()
                        .CreateGameObject("Analytics")
                        ->AddComponent<DIAnalyticsControllerInstaller>()
                        .Get();
        installer->analyticsSettings = own;
        installer->attributionSettings =
            std::make_shared<AttributionSettings>(AttributionSettings{"store.id", "key", ""});
        installer->attributionCallbackObject =
            engine.world().CreateGameObject("Callbacks")->AddComponent<AttributionCallbackObject>();
        // The hack carries a settings object of its own with analytics enabled for development, so
        // the tests can tell it from the asset both by pointer and by areAnalyticsEnabled().
        if (withHack) {
            auto hack = engine.world().CreateGameObject("Hack")->AddComponent<SettingsHack>();
            hack->analyticsSettings = std::make_shared<ae::AnalyticsSettings>();
            hack->analyticsSettings->analyticsInDevelopmentEnabled = true;
        }
        platform::outside::DIOutsideServicesInstaller outside;
        container.Install(outside);
        container.Install(*installer);
        container.Finalize();
    }
};

// The interface and the concrete controller must resolve to the same object; otherwise code that
// holds one would miss the initialisation done through the other.
TEST(DIAnalyticsControllerInstaller, BindsTheControllerAsTheOneSinkOverTheStandIns) {
    InstalledAnalytics rig(false, false);
    const auto sink = rig.container.Resolve<ae::IAnalyticsProvider>();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink, rig.container.Resolve<AnalyticsController>());
    sink->Initialize();
    EXPECT_TRUE(sink->SendEvent(ae::BusinessEvent("pack", "gems_1", 1.5f, "1.50", "EUR", "shop", "r", "s")));
    EXPECT_EQ(rig.container.Resolve<platform::outside::RecordingProductAnalyticsSdk>()->log.Calls().size(),
              2u);
}

// Three combinations settle the rule: an editor build with a hack uses the hack's settings, a
// non-editor build ignores the hack, and an editor build without one falls back to the asset.
TEST(DIAnalyticsControllerInstaller, ASceneSettingsHackOverridesTheAssetOnlyOutsideReleaseBuilds) {
    {
        InstalledAnalytics editor(true, true);
        EXPECT_NE(editor.container.Resolve<ae::AnalyticsSettings>(), editor.own);
        EXPECT_TRUE(editor.container.Resolve<ae::AnalyticsSettings>()->areAnalyticsEnabled());
    }
    {
        InstalledAnalytics release(false, true);
        EXPECT_EQ(release.container.Resolve<ae::AnalyticsSettings>(), release.own);
    }
    {
        InstalledAnalytics editorWithoutHack(true, false);
        EXPECT_EQ(editorWithoutHack.container.Resolve<ae::AnalyticsSettings>(), editorWithoutHack.own);
        // Default settings leave analytics off in the editor, so the enabled result above can come
        // only from the hack.
        EXPECT_FALSE(editorWithoutHack.container.Resolve<ae::AnalyticsSettings>()->areAnalyticsEnabled());
    }
}

// The log must hold one set-up and one start, although set-up is requested by both the provider
// and the task and DoStart is called twice on the start task. The key and store id in the first
// line are those the fixture put in the attribution settings.
TEST(AttributionTasks, SetUpOnceThenStartThroughTheController) {
    InstalledAnalytics rig(false, false);
    auto provider = rig.container.Resolve<AttributionAnalyticsProvider>();
    provider->Initialize();  // the provider's own set-up ran first: the task must not repeat it

    TaskInitializeAttribution init;
    init.Inject(rig.container);
    init.DoStart();
    TaskStartAttribution start;
    start.Inject(rig.container);
    start.DoStart();
    start.DoStart();

    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_THAT(
        rig.container.Resolve<platform::outside::RecordingAttributionSdk>()->log.Texts(),
        ::testing::ElementsAre("init appKey=key appId=store.id", "tcfDataCollection enabled=true", "start"));
}

}  // namespace
}  // namespace services::analytics
