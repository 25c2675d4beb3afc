#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/gamedata/GameVariableModel.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Described.h"
#include "platform/routines/Routine.h"

namespace platform {
class DiContainer;
class IHttpClient;
}  // namespace platform

namespace data::server {
class CoreServerSettings;
}

namespace data::gamedata {

class IPictureCodec;

// Fetches the picture of an image game variable once and keeps a copy in the persistent data folder,
// under the file-name part of its value; while that file exists the picture is never downloaded again.
// The picture comes from the static content address (the bucket) + the value.
class GameVariableImageHelper : public platform::Described<GameVariableImageHelper> {
  public:
    void Inject(platform::DiContainer& container);

    // Uses the cached copy when there is one, otherwise waits for DownloadImage.
    platform::Routine Download(std::shared_ptr<GameVariableModel> model);
    platform::Routine DownloadImage(std::shared_ptr<GameVariableModel> model);

    // Where the picture of `value` is cached; none when the value names no usable file (empty, ".", ".."
    // or holding a separator after its last "/") or there is no persistent data folder.
    [[nodiscard]] std::optional<std::filesystem::path> CachePath(
        const std::optional<std::string>& value) const;

    static constexpr std::string_view kTypeName = "GameVariableImageHelper";

  private:
    std::shared_ptr<data::server::CoreServerSettings> settings_;
    std::shared_ptr<platform::IHttpClient> http_;
    std::shared_ptr<IPictureCodec> codec_;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace data::gamedata
