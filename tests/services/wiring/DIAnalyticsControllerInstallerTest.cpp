/*
 * Checks what the analytics installer binds into a container and how the controller, the separate
 * providers and the two attribution tasks behave on those bindings. A test builds one or more
 * InstalledAnalytics rigs, each with its own engine, scene objects and finalized container, and
 * then resolves types from that container. Calls go in through the provider interface or a task's
 * DoStart. Results are read from the recording SDKs, from captured log messages or by comparing
 * pointers, so it matters that repeated resolves within one rig lead to the same objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/RateEvent.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/outside/RecordingAttributionSdk.h"
#include "platform/outside/RecordingProductAnalyticsSdk.h"
#include "platform/wiring/DIOutsideServicesInstaller.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/SettingsHack.h"
#include "services/analytics/TaskInitializeAttribution.h"
#include "services/analytics/TaskStartAttribution.h"
#include "services/wiring/DIAnalyticsControllerInstaller.h"

namespace services::analytics {
namespace {

namespace ae = core::analytics_events;

// The engine is declared before the container, so it is destroyed after it and outlives whatever
// the container holds. The settings in own keep their default values and serve as the identity to
// compare with what the container resolves.
struct InstalledAnalytics {
    platform::Engine engine;
    platform::DiContainer container;
    platform::Ref<wiring::DIAnalyticsControllerInstaller> installer;
    std::shared_ptr<ae::AnalyticsSettings> own = std::make_shared<ae::AnalyticsSettings>();

    explicit InstalledAnalytics(bool editor, bool withHack, bool withOutside = true) {
        // Set before Install and Finalize, so settings chosen at either step see the intended kind
        // of build.
        engine.application().build().isEditor = editor;
        engine.BindSubsystems(container);
        installer = engine.world()
                        .CreateGameObject("Analytics")
                        ->AddComponent<wiring::DIAnalyticsControllerInstaller>();
        installer->analyticsSettings = own;
        installer->attributionSettings =
            std::make_shared<AttributionSettings>(AttributionSettings{"store.id", "key", ""});
        installer->attributionCallbackObject =
            engine.world().CreateGameObject("Callbacks")->AddComponent<AttributionCallbackObject>();
        if (withHack) {
            auto hack = engine.world().CreateGameObject("Hack")->AddComponent<SettingsHack>();
            hack->analyticsSettings = std::make_shared<ae::AnalyticsSettings>();
            // This one flag sets the hack's settings apart from own, which keeps its defaults.
            hack->analyticsSettings->analyticsInDevelopmentEnabled = true;
        }
        platform::wiring::DIOutsideServicesInstaller outside;
        if (withOutside) container.Install(outside);
        container.Install(*installer);
        container.Finalize();
    }
};

TEST(DIAnalyticsControllerInstaller, BindsTheControllerAsTheOneSinkOverTheStandIns) {
    InstalledAnalytics rig(false, false);
    const auto sink = rig.container.Resolve<ae::IAnalyticsProvider>();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink, rig.container.Resolve<AnalyticsController>());
    sink->Initialize();
    EXPECT_TRUE(sink->SendEvent(ae::BusinessEvent("pack", "gems_1", 1.5f, "1.50", "EUR", "shop", "r", "s")));
    // One set-up and one event leave two calls in the product analytics log; a repeated set-up or
    // an event forwarded twice would raise the count.
    EXPECT_EQ(rig.container.Resolve<platform::outside::RecordingProductAnalyticsSdk>()->log.Calls().size(),
              2u);
}

// Three of the four combinations are tried: editor with a hack gives the hack's settings, release
// with a hack gives own, and editor without a hack gives own.
TEST(DIAnalyticsControllerInstaller, ASceneSettingsHackOverridesTheAssetOnlyOutsideReleaseBuilds) {
    {
        InstalledAnalytics editor(true, true);
        // This compares pointers, not contents, so it shows which object was bound.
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
        // Default settings report analytics as disabled in the editor, so the enabled result of
        // the first block has to come from the hack's flag.
        EXPECT_FALSE(editorWithoutHack.container.Resolve<ae::AnalyticsSettings>()->areAnalyticsEnabled());
    }
}

TEST(DIAnalyticsControllerInstaller, ProvidersWithoutTheirOutsideServiceSayItOnceAndStayDisabled) {
    platform::LogCapture log;
    InstalledAnalytics rig(false, false, /*withOutside=*/false);
    using Resolve = std::function<std::shared_ptr<ae::IAnalyticsProvider>(platform::DiContainer&)>;
    // The name serves both as the trace label and as part of the expected log message. Resolve
    // hides the concrete type, so one loop can drive all the providers through the interface.
    struct Case {
        const char* name;
        Resolve resolve;
    };
    const std::vector<Case> cases = {
        {"MetricsAnalyticsProvider", [](auto& c) { return c.template Resolve<MetricsAnalyticsProvider>(); }},
        {"SocialAnalyticsProvider", [](auto& c) { return c.template Resolve<SocialAnalyticsProvider>(); }},
        {"AttributionAnalyticsProvider",
         [](auto& c) { return c.template Resolve<AttributionAnalyticsProvider>(); }},
        {"CloudAnalyticsProvider", [](auto& c) { return c.template Resolve<CloudAnalyticsProvider>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before resolving rather than after it, so a message logged while the provider is
        // being made counts too, but nothing from the rig or the previous case does.
        log.Clear();
        const auto provider = c.resolve(rig.container);
        ASSERT_NE(provider, nullptr);
        provider->Initialize();
        provider->SetUserId("user-1");
        provider->SetCurrencyCode("EUR");
        provider->Resume();
        // A disabled provider still answers true to every kind of event sent here, so a caller
        // can't tell from the result that nothing went out.
        EXPECT_TRUE(
            provider->SendEvent(ae::BusinessEvent("pack", "gems", 1.5f, "1.50", "EUR", "shop", "r", "s")));
        EXPECT_TRUE(provider->SendEvent(ae::DesignEvent("Opened")));
        EXPECT_TRUE(provider->SendEvent(ae::ErrorEvent("E", ae::ErrorEvent::ESeverity::Error, "boom")));
        EXPECT_TRUE(provider->SendEvent(ae::RateEvent(5.0f, 4.0f)));
        // The whole list is compared after the set-up, three more calls and four events, so a
        // second warning from any of them fails the case.
        EXPECT_EQ(log.Messages(), std::vector<std::string>{std::string("#Analytics# ") + c.name +
                                                           " has no outside SDK bound; it stays disabled"});
    }
    // The attribution provider has to bear these two calls without an SDK as well, and after them
    // the controller over all the disabled providers must still accept an event.
    const auto attribution = rig.container.Resolve<AttributionAnalyticsProvider>();
    attribution->StartAnalytics();
    EXPECT_EQ(attribution->GetAttributionId(), "");
    const auto sink = rig.container.Resolve<ae::IAnalyticsProvider>();
    sink->Initialize();
    EXPECT_TRUE(sink->SendEvent(ae::BusinessEvent("pack", "gems", 1.5f, "1.50", "EUR", "shop", "r", "s")));
}

TEST(AttributionTasks, SetUpOnceThenStartThroughTheController) {
    InstalledAnalytics rig(false, false);
    auto provider = rig.container.Resolve<AttributionAnalyticsProvider>();
    provider->Initialize();  // the provider's own set-up ran first: the task must not repeat it

    // The tasks are plain local objects here: the test injects them and calls DoStart itself, so
    // no scheduler takes part.
    TaskInitializeAttribution init;
    init.Inject(rig.container);
    init.DoStart();
    TaskStartAttribution start;
    start.Inject(rig.container);
    start.DoStart();
    // The second start is deliberate: it must not add another "start" to the SDK log.
    start.DoStart();

    EXPECT_TRUE(init.IsCompleted());
    EXPECT_TRUE(start.IsCompleted());
    // ElementsAre fixes both order and number. The provider's set-up, the initializing task and
    // two starts together leave one init, one data collection call and one start, with the app id
    // and key taken from the rig's attribution settings.
    EXPECT_THAT(
        rig.container.Resolve<platform::outside::RecordingAttributionSdk>()->log.Texts(),
        ::testing::ElementsAre("init appKey=key appId=store.id", "tcfDataCollection enabled=true", "start"));
}

}  // namespace
}  // namespace services::analytics
