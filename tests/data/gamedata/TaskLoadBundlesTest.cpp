// The bundle task completes at once; its download routine (run by hand here) fetches the platform's
// bundles in priority order and records where each asset lies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ServerLayerRig.h"
#include "data/gamedata/TaskLoadBundles.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/bundles/MemoryBundleStore.h"
#include "platform/objects/World.h"
#include "platform/ui/Text.h"

namespace data::gamedata {
namespace {

using records::templates::BundleModel;

struct BundlesRig {
    // Set while the server layer binds; let go first, as the store must not outlive the engine.
    std::shared_ptr<platform::bundles::MemoryBundleStore> store;
    // The bind lambda fills store while server is being constructed, so store has to be declared
    // above it. Declared below, store would be initialised afterwards and lose the pointer.
    servertest::ServerLayerRig server{
        servertest::ServerLayerRig::Options{.bind = [this](platform::DiContainer& c) {
            store = std::make_shared<platform::bundles::MemoryBundleStore>(server.engine);
            c.Bind<platform::bundles::IBundleStore>().FromInstance(
                std::static_pointer_cast<platform::bundles::IBundleStore>(store));
        }}};
    platform::Ref<platform::ui::Text> label =
        server.engine.world().CreateGameObject("Downloading")->AddComponent<platform::ui::Text>();
    platform::Ref<TaskLoadBundles> task;
    std::vector<std::string> labels;

    BundlesRig() {
        const auto component =
            server.engine.world().CreateGameObject("TaskLoadBundles")->AddComponent<TaskLoadBundles>();
        // The world creates the component, not the container, so its dependencies have to be
        // injected by hand before the routine runs.
        server.container->Inject(component);
        task = component;
        task->downloadingText = label;
    }

    // Members are destroyed in reverse order, which would end server before store. Resetting it in
    // the destructor body drops the rig's reference while the engine still exists.
    ~BundlesRig() { store.reset(); }

    // The checksum is given as text, "17", and reaches the store as the number 17. The size of
    // 1000 sets the scale of the progress label.
    void AddBundle(const std::string& id, const std::string& url, const std::string& hash, int priority) {
        auto bundle = std::make_shared<BundleModel>(id, url, hash, "17");
        bundle->priority = priority;
        bundle->size = 1000;
        server.StaticData()->bundles.Set(id, bundle);
    }

    void Run(int frames) {
        (void)task->StartRoutine([this] { return task->DownloadBundles(); });
        // The routine has already run up to its first wait inside StartRoutine, so the label is
        // read once before any step; otherwise the first text could be missed.
        labels.push_back(label->text);
        for (int i = 0; i < frames && !task->IsCompleted(); ++i) {
            server.engine.Step(0.02f);
            // Only changes are kept, so frames that leave the label alone add nothing to the list.
            if (labels.empty() || labels.back() != label->text) labels.push_back(label->text);
        }
    }
};

// Every bundle made here holds the same asset, which lets a test see which bundle ends up recorded
// for it.
std::shared_ptr<platform::AssetBundle> MakeBundle(const std::string& name) {
    auto bundle = std::make_shared<platform::AssetBundle>(name);
    bundle->Add("assets/ui/Hero.png", platform::GameObject::CreateDetached("Hero"));
    return bundle;
}

TEST(TaskLoadBundles, CompletesAtOnceWithoutDownloading) {
    BundlesRig rig;
    rig.AddBundle("ui_android", "http://cdn.test/b", "h1", 0);
    rig.task->TryStart();
    EXPECT_TRUE(rig.task->IsCompleted());
    // A few more frames give a request that starts late the chance to show up.
    rig.server.Frame(3);
    EXPECT_TRUE(rig.store->requests().empty());
}

// Lower numbers go first: fx_android with 1 comes before ui_Android with 2. The two bundles with
// priority 0 are never requested, one being for another platform and the other having its hash
// already in the preferences. The capital A in ui_Android doesn't keep it from matching.
TEST(TaskLoadBundles, DownloadsThePlatformsStaleBundlesInPriorityOrder) {
    BundlesRig rig;
    rig.AddBundle("ui_Android", "http://cdn.test/b", "h1", 2);
    rig.AddBundle("fx_android", "LOCAL", "h2", 1);
    rig.AddBundle("ui_ios", "http://cdn.test/b", "h3", 0);
    rig.AddBundle("old_android", "http://cdn.test/b", "h4", 0);
    rig.server.preferences->SetString("old_android", "h4");  // already current
    // A bundle whose url is LOCAL is fetched from a folder under the resource root instead of from
    // a server.
    const std::string local = "file:///" + platform::Resources::Root().string() +
                              TaskLoadBundles::kLocalBundleFolder + "fx_android";
    rig.store->Add(
        local, [] { return MakeBundle("fx_android"); }, 2, 17);
    // Kept outside the factory so that the test can check, after the run, that the task unloaded
    // the bundle.
    std::shared_ptr<platform::AssetBundle> ui;
    rig.store->Add(
        "http://cdn.test/b/ui_Android", [&] { return ui = MakeBundle("ui_Android"); }, 1, 17);

    rig.Run(20);
    ASSERT_TRUE(rig.task->IsCompleted());
    std::vector<std::string> urls;
    for (const auto& request : rig.store->requests()) {
        urls.push_back(request.url);
        EXPECT_EQ(request.crc, 17u);
    }
    EXPECT_EQ(urls, (std::vector<std::string>{local, "http://cdn.test/b/ui_Android"}));
    EXPECT_EQ(rig.server.preferences->GetString("fx_android", ""), "h2");
    EXPECT_EQ(rig.server.preferences->GetString("ui_Android", ""), "h1");
    // The asset is recorded under its file name without folder and extension, so
    // assets/ui/Hero.png becomes Hero. Both bundles hold it, and the later download overwrites the
    // earlier entry.
    EXPECT_EQ(rig.server.preferences->GetString("Hero", ""), "ui_Android") << "the last bundle holding it";
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->isUnloaded());
    EXPECT_EQ(rig.labels,
              (std::vector<std::string>{"Downloading: fx_android : 0", "Downloading: fx_android : 500",
                                        "Downloading: ui_Android : 0"}));
}

// b_android has the lower priority number and goes first, so the failing a_android comes last and
// its error is still on the label at the end.
TEST(TaskLoadBundles, AFailedFetchShowsTheErrorAndGoesOn) {
    BundlesRig rig;
    rig.AddBundle("a_android", "http://cdn.test/b", "h1", 1);
    rig.AddBundle("b_android", "http://cdn.test/b", "h2", 0);
    rig.store->AddFailing("http://cdn.test/b/a_android", "connection reset");
    rig.store->Add(
        "http://cdn.test/b/b_android", [] { return MakeBundle("b_android"); }, 1, 17);
    rig.Run(20);
    ASSERT_TRUE(rig.task->IsCompleted());
    EXPECT_EQ(rig.label->text, "Error connection reset");
    // No hash is stored for a failed fetch, so the bundle doesn't pass for current on a later run.
    EXPECT_FALSE(rig.server.preferences->HasKey("a_android"));
    EXPECT_EQ(rig.server.preferences->GetString("b_android", ""), "h2");
}

}  // namespace
}  // namespace data::gamedata
