#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/save/ISaveRemoteService.h"

namespace platform {
class DiContainer;
class IHttpClient;
}  // namespace platform
namespace data::account {
class UserModel;
}
namespace data::server {
class CallFactory;
class CoreServerSettings;
class ServerTimeController;
}  // namespace data::server

namespace data::save {

// The remote transport of the save: two signed server calls, and a plain GET of the copy the server
// publishes on the static file bucket. All three move the save text as Base64 of raw DEFLATE.
class SaveRemoteServiceCore : public ISaveRemoteService,
                              public std::enable_shared_from_this<SaveRemoteServiceCore> {
  public:
    SaveRemoteServiceCore() = default;
    ~SaveRemoteServiceCore() override;
    SaveRemoteServiceCore(const SaveRemoteServiceCore&) = delete;
    SaveRemoteServiceCore& operator=(const SaveRemoteServiceCore&) = delete;

    void Inject(platform::DiContainer& container);

    void Save(const std::string& dataName, const std::string& contentToSave, OnSuccess onSaveSuccessFull,
              OnError onSaveError) override;
    void LoadServerCall(const std::string& dataName, OnLoaded onLoadSuccessFull,
                        OnError onLoadError) override;
    // One bucket load at a time: a new one drops the running request and its callbacks.
    void LoadWebRequest(const std::string& dataName, OnLoaded onLoadSuccess, OnError onLoadError) override;

    // S3URL + EntryPoint + "/user_data/" ("/test_user_data/" in debug builds) + the first 1, 2, 3 and 4
    // characters of the user id past the entry point's length + "/" + user id + "/" + data name. None, with
    // the reason in `error`, for a user id too short for the prefixes or holding anything but letters,
    // digits, "_" and "-" (which could steer the address elsewhere).
    [[nodiscard]] std::optional<std::string> BuildBucketAddress(const std::string& dataName,
                                                                std::string& error) const;

  private:
    void CancelBucketRequest();

    std::shared_ptr<server::CallFactory> callFactory_;
    std::shared_ptr<const server::ServerTimeController> serverTimeController_;
    std::shared_ptr<const server::CoreServerSettings> serverSettings_;
    std::shared_ptr<const account::UserModel> userModel_;
    std::shared_ptr<platform::IHttpClient> http_;
    std::uint64_t webRequest_ = 0;  // the running bucket request, 0 for none
    OnLoaded onS3LoadSuccess_;
    OnError onS3LoadError_;
    std::string dataName_;
};

}  // namespace data::save
