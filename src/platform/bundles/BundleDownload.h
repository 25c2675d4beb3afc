#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/routines/AsyncOperation.h"

namespace platform {
class AssetBundle;
}

namespace platform::bundles {

// One asset-bundle download: progress 0 to 1 while it runs, then either the bundle or an error text.
// Routines can co_await it (it is an AsyncOperation).
class BundleDownload : public AsyncOperation {
  public:
    // Empty while running and after a success.
    [[nodiscard]] const std::string& error() const { return error_; }
    // The downloaded bundle; none while running, after a failure and after Dispose.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    // Lets go of the request's hold on the bundle (the caller keeps what it took).
    void Dispose() { bundle_.reset(); }

    // Store side.
    void Succeed(std::shared_ptr<AssetBundle> bundle) {
        bundle_ = std::move(bundle);
        Finish();
    }
    void FailWith(std::string error) {
        error_ = error.empty() ? std::string("unknown error") : std::move(error);
        Fail();
    }

  private:
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace platform::bundles
