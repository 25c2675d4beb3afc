/*
 * Gives a game variable its picture, from a file in the persistent data folder if possible and
 * otherwise over HTTP. Download tries the file that CachePath derives from the variable's value
 * and hands over to DownloadImage when it is absent or cannot be decoded. DownloadImage fetches,
 * decodes, writes a PNG copy for later runs and sets the image. Failures end in a log line, and
 * the model's image is then left as it was.
 */
#include "data/gamedata/GameVariableImageHelper.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "data/gamedata/IPictureCodec.h"
#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/PendingHttpRequest.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/routines/Waits.h"

namespace data::gamedata {

namespace {

// Binary mode keeps the image bytes unchanged by line-end translation. An empty file gives an
// empty string, and only one that cannot be opened gives none.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// If the file cannot be opened the stream is already in a failed state, so the write does nothing
// and the result is false.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

void GameVariableImageHelper::Inject(platform::DiContainer& container) {
    settings_ = container.Resolve<data::server::CoreServerSettings>();
    http_ = container.Resolve<platform::IHttpClient>();
    codec_ = container.TryResolve<IPictureCodec>();
    application_.Inject(container);
}

std::optional<std::filesystem::path> GameVariableImageHelper::CachePath(
    const std::optional<std::string>& value) const {
    const std::string text = value.value_or("");
    // Keeps what follows the last slash: "images/sale/banner.png" has it at index 11 and gives
    // "banner.png", a value without a slash is used whole, and "images/" gives an empty name,
    // which is refused below.
    const std::string name = text.substr(text.rfind('/') == std::string::npos ? 0 : text.rfind('/') + 1);
    // The name comes from server data: it must stay a plain file inside the folder.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const auto* application = application_.Get(*this);
    if (!application || application->persistentDataPath().empty()) return std::nullopt;
    return application->persistentDataPath() / name;
}

// The model is taken by value so that the coroutine holds its own share of it while suspended.
platform::Routine GameVariableImageHelper::Download(std::shared_ptr<GameVariableModel> model) {
    if (!model) co_return;
    const auto path = CachePath(model->Value);
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // file and leads to the download.
    if (path && std::filesystem::is_regular_file(*path, error)) {
        const auto bytes = ReadFile(*path);
        auto picture = bytes && codec_ ? codec_->Decode(*bytes) : nullptr;
        if (picture) {
            model->SetFinalImage(std::make_shared<Sprite>(std::move(picture)));
            co_return;
        }
        platform::Log::Error("Unable to read the cached image " + path->string() + "; downloading it again.");
    }
    co_await DownloadImage(model);
}

platform::Routine GameVariableImageHelper::DownloadImage(std::shared_ptr<GameVariableModel> model) {
    if (!model) co_return;
    const std::string base = settings_ ? settings_->S3URL() : std::string();
    const auto pending = platform::PendingHttpRequest::Get(http_, base + model->Value.value_or(""));
    // The lambda holds its own share of the pending request, and the local one keeps the response
    // reference below valid after the wait.
    const platform::WaitUntil answered([pending] { return pending->answered(); });
    co_await answered;
    const platform::HttpResponse& response = pending->response();
    // A network failure has no useful status, so its own text is logged; a reply of 404 is logged
    // as "HTTP/1.1 404".
    if (response.networkError || response.statusCode >= 400) {
        const std::string error =
            response.networkError ? response.errorText : "HTTP/1.1 " + std::to_string(response.statusCode);
        platform::Log::Error("Unable to download image " + error);
        co_return;
    }
    auto picture = codec_ ? codec_->Decode(response.body) : nullptr;
    if (!picture) {
        platform::Log::Error("Unable to download image " +
                             std::string(codec_ ? "the reply is no picture" : "no picture codec is bound"));
        co_return;
    }
    auto sprite = std::make_shared<Sprite>(picture);
    if (const auto path = CachePath(model->Value)) {
        // The codec is known to be present here, since without one there would be no picture. The
        // copy is written as PNG whatever format was received, under the name taken from the
        // value.
        const auto png = codec_->EncodePng(*picture);
        if (!png || !WriteFile(*path, *png)) {
            std::error_code ignored;
            std::filesystem::remove(*path, ignored);  // no half-written copy for the next run
            platform::Log::Warning("Unable to cache image " + path->string());
        }
    } else {
        platform::Log::Warning(
            "The image of game variable " + model->Name.value_or("") +
            " is not cached: its value names no usable file in the persistent data folder.");
    }
    // Reached even when caching failed, because the copy only spares a later download.
    model->SetFinalImage(std::move(sprite));
}

}  // namespace data::gamedata
