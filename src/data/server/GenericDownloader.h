#pragma once

#include <memory>
#include <string>

#include "data/server/IGenericDownloader.h"
#include "platform/objects/Component.h"
#include "platform/routines/Routine.h"

namespace platform {
class DiContainer;
class IHttpClient;
}  // namespace platform

namespace data::server {

// IGenericDownloader as a component on the server object; each download is a routine on it.
class GenericDownloader : public platform::Component, public IGenericDownloader {
  public:
    void Inject(platform::DiContainer& container);

    void InitEngine() override {}
    void StopEngine() override { StopAllRoutines(); }
    void DownloadText(const std::string& url, int retries, float seconds, OnOk onOk, OnFail onFail) override;

    std::string TypeName() const override { return "GenericDownloader"; }

  private:
    platform::Routine Download(std::string url, int retries, OnOk onOk, OnFail onFail);

    std::shared_ptr<platform::IHttpClient> http_;
};

}  // namespace data::server
