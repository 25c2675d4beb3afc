/*
 * Runs one scenario through a scene container placed below the call rig's container. The test
 * binds the settings, user, preferences and a fake generator, and the installer adds the save
 * service on top of them. Server replies are queued by hand and frames are run until the listener
 * has heard the expected number of events, so the order of queueing, running and checking matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text/ZipWrapper.h"
#include "data/save/SaveServiceRig.h"
#include "data/server/CallTestRig.h"
#include "data/wiring/SaveCoreInstaller.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"

using namespace savetest;

// The installed pipeline end to end over the call layer: save to the file and the server, then load the
// bucket copy on a device without the file.
TEST(SaveCoreInstaller, InstalledPipelineSavesLocallyAndRemotelyAndLoadsTheBucketCopy) {
    calltest::Rig rig;
    rig.serverSettings->_S3BucketURL = "https://bucket.test/";
    platform::testing::TempFolder folder{"salon-save"};
    auto user = std::make_shared<data::account::UserModel>();
    user->id_user = "index00042";
    auto preferences = std::make_shared<platform::MemoryPreferences>();
    auto generator = std::make_shared<FakeGenerator>();

    platform::DiContainer scene(rig.container.get());
    scene.Bind<data::save::SaveSettings>().FromInstance(std::make_shared<data::save::SaveSettings>());
    scene.Bind<data::account::UserModel>().FromInstance(user);
    scene.Bind<platform::IPreferences>().FromInstance(preferences);
    scene.Bind<data::save::IPersistentModelGeneratorService<TestSave>>().FromInstance(generator);
    data::wiring::SaveCoreInstaller<TestSave> installer;
    // Set before the installer runs, so the save file lands in the temporary folder.
    installer.persistentDataPath = folder.Path();
    // Capturing starts before the installation, so errors logged while installing or finalizing
    // are counted below.
    platform::LogCapture log;
    scene.Install(installer);
    scene.Finalize();
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    const auto service = scene.Resolve<data::save::ISaveService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(scene.Resolve<data::save::ISaveEventListener>().get(),
              dynamic_cast<data::save::ISaveEventListener*>(service.get()));
    // The generator was bound before the service existed, so it receives the service by hand once
    // the container can resolve it.
    generator->service = service;
    generator->fill = [](TestSave& s) { s.name = "installed"; };
    auto listener = std::make_shared<RecordingListener>();
    service->Initialize();
    service->Save(listener);
    const auto file = folder.Path() / "Save" / "LocalSave.json";
    // No frame has run since Save, so the local file must be written by the time Save returns.
    EXPECT_TRUE(std::filesystem::exists(file));
    rig.http->EnqueueReply(R"({"result":1})");
    // One Save is reported twice, so waiting for a single event would stop before the second had
    // arrived.
    rig.FramesUntil([&] { return listener->events.size() == 2; });
    EXPECT_EQ(listener->events, (std::vector<std::string>{"SaveFinished", "SaveFinished"}));
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    EXPECT_EQ(rig.http->Sent()[0].url, "http://game.test/index.php/Save/SaveData");

    std::filesystem::remove(file);
    // Matches the timestamp of the bucket copy queued below.
    user->data_save_time = 7000;
    service->Initialize();
    service->Load(listener);
    ASSERT_EQ(rig.http->Sent().size(), 2u);
    // The path is built from the user id: "index00042" splits into "index" and "00042", and the
    // folders are the first one, two, three and four digits, giving 0, 00, 000 and 0004, followed
    // by the full id.
    EXPECT_EQ(rig.http->Sent()[1].url, "https://bucket.test/index/user_data/0/00/000/0004/index00042/Save");
    // The reply is compressed, so the load has to unpack it. Its name "bucket" differs from the
    // "installed" saved earlier, which proves where the loaded model came from.
    rig.http->EnqueueReply(core::ZipWrapper::CompressString(R"({"timestamp":7000,"name":"bucket"})"));
    // The listener is not cleared after the save, so the load's event is the third.
    rig.FramesUntil([&] { return listener->events.size() == 3; });
    EXPECT_EQ(listener->events.back(), "LoadFinished");
    EXPECT_EQ(service->GetPersistentModel<TestSave>()->name, "bucket");
}
