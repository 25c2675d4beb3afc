// The start-up components as scene files name them, and the small installers' bindings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/assertions/AssertionSystemSettings.h"
#include "data/ServerLayerRig.h"
#include "data/calls/templates/CallCharacterEvolve.h"
#include "data/gamedata/TaskLoadBundles.h"
#include "data/server/DebugSettings.h"
#include "data/server/WebCallJsonEngineSettings.h"
#include "data/wiring/DICharacterServiceInstaller.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/wiring/UiComponents.h"
#include "services/consent/ConsentErrorPopup.h"
#include "services/wiring/StartupComponents.h"

namespace services {
namespace {

// A root of the scene by name, or a descendant by "Root/Child" path.
platform::Ref<platform::GameObject> Find(const platform::Scene& scene, const std::string& path) {
    // Only the first slash splits the path: "Tasks/Idfa" gives the root "Tasks" and the child path
    // "Idfa", and any further slashes stay in the part handed to FindChild. Without a slash,
    // substr takes the whole string as the root name.
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (const auto& object : scene.rootObjects()) {
        if (object->name() != root) continue;
        // The first root with the name decides. If the child isn't found under it, later roots of
        // the same name are not tried.
        return slash == std::string::npos ? object : object->FindChild(path.substr(slash + 1));
    }
    // No root has that name; callers test the empty reference before they use it or rely on the
    // name being in the scene above.
    return {};
}

TEST(StartupComponents, ASceneFileBuildsTheTasksThePopupAndTheDebugSettings) {
    platform::Engine engine;
    auto& registry = engine.scenes().componentRegistry();
    // Both registrations come before Populate, which needs the type names to be known when it
    // meets them in the file.
    platform::wiring::RegisterUiComponents(registry);
    RegisterStartupComponents(registry);
    // References point forwards as well as backwards: the context names "debug" before the object
    // with that id appears, and the Bundles task names "Popup/Label" although the popup comes
    // later. Loading therefore can't depend on the order of the objects. The file also mixes the
    // two kinds of reference, by component id and by object path.
    const auto file = nlohmann::ordered_json::parse(R"({
      "context": {"installers": [{"ref": "debug"}]},
      "objects": [
        {"name": "Debug", "components": [
          {"type": "DebugSettings", "id": "debug",
           "fields": {"webCallEngineSettings": {"SendDelay": 0.5, "ForcedCallReplyContent": "{}"},
                      "assertionSystemSettings": {"SendAnalyticOnError": false}}}]},
        {"name": "Tasks", "children": [
          {"name": "Consent", "components": [{"type": "TaskConsentForm", "id": "consent", "fields": {"isBoot": true}}]},
          {"name": "Idfa", "components": [{"type": "TaskIDFATracking", "fields": {"dependencies": [{"ref": "consent"}]}}]},
          {"name": "Launch", "components": [{"type": "TaskTrackAppLaunch"}]},
          {"name": "Analytics", "components": [{"type": "TaskInitAnalytics"}]},
          {"name": "Controllers", "components": [{"type": "TaskInitControllers"}]},
          {"name": "Chat", "components": [{"type": "TaskInitRegionChat"}]},
          {"name": "Ads", "components": [{"type": "TaskTestAdNetworkIntegration"}]},
          {"name": "Bundles", "components": [{"type": "TaskLoadBundles",
             "fields": {"platform": "ios", "downloadingText": {"path": "Popup/Label"}}}]}]},
        {"name": "Popup", "active": false, "components": [
          {"type": "ConsentErrorPopup", "fields": {"_label": {"path": "Popup/Label"}, "_closeButton": {"path": "Popup/Close"}}}],
         "children": [
          {"name": "Label", "components": [{"type": "Text"}]},
          {"name": "Close", "components": [{"type": "Button"}]}]}
      ]})");
    const auto scene = std::make_shared<platform::Scene>("Startup", -1, "");
    // Capturing starts just before Populate, so the two counts below cover the loading of this
    // file and nothing from the engine's set-up.
    platform::LogCapture log;
    platform::SceneLoader::Populate(engine.scenes(), scene, file);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0);

    // Resolving from the scene's own container shows that the installer named in the context was
    // run with the fields the file gave it.
    const auto web = scene->container()->Resolve<data::server::WebCallJsonEngineSettings>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->SendDelay, 0.5f);
    EXPECT_EQ(web->ForcedCallReplyContent, "{}");
    // The file doesn't mention this field, so it shows that a partly filled settings object keeps
    // its defaults for the rest. ShowPopupOnError below is checked for the same reason.
    EXPECT_FALSE(web->ForceCallReply);
    const auto assertion = scene->container()->Resolve<core::AssertionSystemSettings>();
    ASSERT_NE(assertion, nullptr);
    EXPECT_FALSE(assertion->SendAnalyticOnError);
    EXPECT_TRUE(assertion->ShowPopupOnError);

    const auto tasks = Find(*scene, "Tasks");
    ASSERT_TRUE(tasks);
    // One task for each child of "Tasks". They are looked up by their common base, so a component
    // that isn't a Task would lower the count.
    EXPECT_EQ(tasks->GetComponentsInChildren<core::kernel::Task>().size(), 8u);
    const auto idfa = Find(*scene, "Tasks/Idfa")->GetComponent<core::kernel::Task>();
    ASSERT_EQ(idfa->dependencies.size(), 1u);
    // The type name shows that the id "consent" led to the right component and not merely to some
    // task.
    EXPECT_EQ(idfa->dependencies[0]->TypeName(), "TaskConsentForm");
    const auto bundles = Find(*scene, "Tasks/Bundles")->GetComponent<data::gamedata::TaskLoadBundles>();
    EXPECT_EQ(bundles->platform, "ios");
    // The label lies inside a popup that the file marks as inactive, so path references have to
    // reach inactive objects too.
    EXPECT_TRUE(bundles->downloadingText);

    const auto popup = Find(*scene, "Popup")->GetComponent<consent::ConsentErrorPopup>();
    ASSERT_TRUE(popup);
    // The file's keys "_label" and "_closeButton" fill the members label_ and closeButton_; a
    // reference left unset would be empty here.
    EXPECT_TRUE(popup->label_);
    EXPECT_TRUE(popup->closeButton_);
}

// The component is added straight to an object with no scene file, so neither settings object is
// given. Install still has to bind both, and the reply content then has its default "NO_CONTENT"
// instead of the "{}" that the scene test sets.
TEST(DebugSettings, BindsDefaultsForSettingsItLacks) {
    platform::Engine engine;
    platform::DiContainer container;
    const auto installer =
        engine.world().CreateGameObject("Debug")->AddComponent<data::server::DebugSettings>();
    container.Install(*installer.Get());
    const auto web = container.Resolve<data::server::WebCallJsonEngineSettings>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ForcedCallReplyContent, "NO_CONTENT");
    EXPECT_NE(container.Resolve<core::AssertionSystemSettings>(), nullptr);
}

TEST(DICharacterServiceInstaller, TheCallFactoryMakesEvolveCalls) {
    // The bind hook adds the installer to the container the server rig builds, so the factory used
    // below works with the character service's bindings.
    servertest::ServerLayerRig server{
        servertest::ServerLayerRig::Options{.bind = [](platform::DiContainer& c) {
            data::wiring::DICharacterServiceInstaller installer;
            c.Install(installer);
        }}};
    // Created after the rig, so only errors from making the call are counted.
    platform::LogCapture log;
    const auto call = server.Factory()->Create<data::calls::templates::CallCharacterEvolve>();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->command(), "/CharacterService/EvolveCharacter");
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace services
