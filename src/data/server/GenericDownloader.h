#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/server/IGenericDownloader.h"
#include "platform/objects/Described.h"
#include "platform/routines/Routine.h"

namespace platform {
class DiContainer;
class IHttpClient;
}  // namespace platform

namespace data::server {

// IGenericDownloader as a component on the server object; each download is a routine on it.
class GenericDownloader : public platform::Described<GenericDownloader>, public IGenericDownloader {
  public:
    void Inject(platform::DiContainer& container);

    void InitEngine() override {}
    void StopEngine() override { StopAllRoutines(); }
    void DownloadText(const std::string& url, int retries, float seconds, OnOk onOk, OnFail onFail) override;

    static constexpr std::string_view kTypeName = "GenericDownloader";

  private:
    platform::Routine Download(std::string url, int retries, OnOk onOk, OnFail onFail);

    std::shared_ptr<platform::IHttpClient> http_;
};

}  // namespace data::server
