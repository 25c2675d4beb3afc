/*
 * Runs the helper's download routine against a fake HTTP client, a text based picture codec and a
 * temporary folder. The rig wires these through the container, then a test queues a reply, starts
 * the routine and steps a few frames so that it can finish. The outcome is seen in three places:
 * the sprite on the variable, the file in the folder and the log. Replies have to be queued before
 * the frames that consume them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "data/gamedata/GameVariableImageHelper.h"
#include "data/gamedata/IPictureCodec.h"
#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

// Pictures are the text "PIC<width>"; their PNG form is "PNG<width>".
class TextCodec : public IPictureCodec {
  public:
    std::shared_ptr<Picture> Decode(std::string_view bytes) override {
        // Both forms are accepted because a picture is decoded from the network as "PIC" and from
        // the cache as "PNG". Anything else, such as an HTML page, gives null, which the helper
        // reports as no picture.
        if (bytes.rfind("PIC", 0) != 0 && bytes.rfind("PNG", 0) != 0) return nullptr;
        auto picture = std::make_shared<Picture>();
        // "PIC64" gives width 64. A prefix without digits would make stoi throw, so test replies
        // need a number.
        picture->width = std::stoi(std::string(bytes.substr(3)));
        return picture;
    }
    std::optional<std::string> EncodePng(const Picture& picture) override {
        // The changed prefix makes it visible that the cached file was encoded anew rather than
        // copied: a "PIC64" reply is stored as "PNG64".
        return "PNG" + std::to_string(picture.width);
    }
};

struct ImageRig {
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    platform::Ref<GameVariableImageHelper> helper;
    platform::testing::TempFolder temp{"salon-images"};
    // Depends on temp, so it has to stay declared after it.
    std::filesystem::path folder = temp.Path();

    ImageRig() {
        // Set before the helper exists, so that its cache lands in the temporary folder and not in
        // a real data folder.
        engine.application().SetPersistentDataPath(folder);
        auto settings = std::make_shared<data::server::CoreServerSettings>();
        // Ends with a slash because the variable's value is appended directly to it.
        settings->_S3BucketURL = "http://bucket.test/";
        container.Bind<data::server::CoreServerSettings>().FromInstance(settings);
        // The cast gives the pointer the interface type that the binding is declared for.
        container.Bind<platform::IHttpClient>().FromInstance(
            std::static_pointer_cast<platform::IHttpClient>(http));
        container.Bind<IPictureCodec>().FromInstance(
            std::static_pointer_cast<IPictureCodec>(std::make_shared<TextCodec>()));
        // The bindings come before this call and the injection after it. The helper is created by
        // the world, not the container, so it has to be injected by hand.
        container.Finalize();
        helper = engine.world().CreateGameObject("Images")->AddComponent<GameVariableImageHelper>();
        container.Inject(helper);
        // Lets the engine's steps drive the client too, so a test controls replies by the number
        // of frames it runs.
        engine.AddTickable(http);
        Frame();
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }

    // The type has to be "image", since a variable of another type answers GetAsSprite with the
    // default.
    static std::shared_ptr<GameVariableModel> Image(std::string value) {
        auto variable = std::make_shared<GameVariableModel>();
        variable->Name = "banner";
        variable->Type = "image";
        variable->Value = std::move(value);
        return variable;
    }

    // No value means there is no such file, while an empty file gives an empty text. That lets a
    // test tell a file that was never written from one without content.
    std::optional<std::string> Cached(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST(GameVariableImageHelper, CacheFileIsTheValuesFileNameUnlessItCouldLeaveTheFolder) {
    ImageRig rig;
    struct Case {
        std::optional<std::string> value;
        std::optional<std::string> file;
    };
    // The name is what follows the last slash. "pics/" leaves nothing, and "." or ".." would name
    // a folder instead of a file. A backslash rules the value out as well, since on Windows it
    // separates folders.
    const Case cases[] = {
        {"pics/2024/banner.jpg", "banner.jpg"},
        {"banner", "banner"},
        {"pics/", std::nullopt},
        {"pics/..", std::nullopt},
        {".", std::nullopt},
        {"pics\\..\\x", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto path = rig.helper->CachePath(c.value);
        if (c.file) {
            // Reading the value here is valid because the cases with an expected file all have
            // one.
            EXPECT_EQ(path, rig.folder / *c.file) << *c.value;
        } else {
            EXPECT_EQ(path, std::nullopt) << c.value.value_or("null");
        }
    }
}

TEST(GameVariableImageHelper, DownloadsOnceAndThenReadsTheCachedCopy) {
    ImageRig rig;
    rig.http->EnqueueReply("PIC64");
    auto first = ImageRig::Image("pics/banner.jpg");
    rig.helper->StartRoutine(rig.helper->Download(first));
    rig.Frame(3);
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    EXPECT_EQ(rig.http->Sent()[0].url, "http://bucket.test/pics/banner.jpg");
    // With a null default, a sprite that is not null can only come from the download.
    const auto sprite = first->GetAsSprite(nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width, 64);
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_EQ(rig.Cached("banner.jpg"), "PNG64");  // PNG whatever the extension

    // Another folder but the same file name, so the cached copy answers. The request count stays
    // at 1 and no second reply needs to be queued.
    auto again = ImageRig::Image("other/banner.jpg");
    rig.helper->StartRoutine(rig.helper->Download(again));
    rig.Frame(3);
    EXPECT_EQ(rig.http->Sent().size(), 1u);
    ASSERT_NE(again->GetAsSprite(nullptr), nullptr);
    EXPECT_EQ(again->GetAsSprite(nullptr)->texture->width, 64);
}

TEST(GameVariableImageHelper, AFailedDownloadLeavesNoFileAndNoPicture) {
    struct Case {
        platform::HttpResponse response;
        std::string line;
    };
    platform::HttpResponse notFound;
    notFound.statusCode = 404;
    platform::HttpResponse refused;
    refused.networkError = true;
    refused.errorText = "Could not connect to server";
    platform::HttpResponse garbage;
    garbage.statusCode = 200;
    garbage.body = "<html>";
    // Three ways to fail: a status other than success, no connection, and a successful reply whose
    // body does not decode. The log line gives the reason after a common beginning.
    for (const Case& c : {Case{notFound, "Unable to download image HTTP/1.1 404"},
                          Case{refused, "Unable to download image Could not connect to server"},
                          Case{garbage, "Unable to download image the reply is no picture"}}) {
        ImageRig rig;
        platform::LogCapture log;
        rig.http->Enqueue(c.response);
        auto image = ImageRig::Image("pics/banner.jpg");
        rig.helper->StartRoutine(rig.helper->Download(image));
        rig.Frame(3);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_EQ(rig.Cached("banner.jpg"), std::nullopt);
        // Also catches a leftover under another name, such as a half written file, which the check
        // by name would miss.
        EXPECT_TRUE(std::filesystem::is_empty(rig.folder));
    }
}

TEST(GameVariableImageHelper, AValueNamingNoUsableFileIsShownButNotCached) {
    ImageRig rig;
    platform::LogCapture log;
    rig.http->EnqueueReply("PIC8");
    // The value still makes a request, but ".." gives no cache path. The picture is therefore set
    // on the variable, nothing is written, and one warning is logged.
    auto image = ImageRig::Image("pics/..");
    rig.helper->StartRoutine(rig.helper->Download(image));
    rig.Frame(3);
    EXPECT_NE(image->GetAsSprite(nullptr), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(rig.folder));
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
}

}  // namespace
}  // namespace data::gamedata
