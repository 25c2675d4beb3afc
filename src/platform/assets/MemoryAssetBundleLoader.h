#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/IAssetBundleLoader.h"

namespace platform {

// Serves bundles registered in memory by address; stands in for the download service (tests, offline
// runs). A registered latency longer than the caller's time-out gives none, as a download left behind.
class MemoryAssetBundleLoader : public IAssetBundleLoader {
  public:
    // `make` builds a fresh bundle for each fetch (a fetch after an unload gets a new one).
    void Add(AssetBundleAddress address, std::function<std::shared_ptr<AssetBundle>()> make,
             std::chrono::milliseconds latency = std::chrono::milliseconds(0));

    std::shared_ptr<AssetBundle> Load(const AssetBundleAddress& address,
                                      std::chrono::milliseconds timeout) override;

    [[nodiscard]] int loadCount() const { return loads_; }

  private:
    struct Entry {
        AssetBundleAddress address;
        std::function<std::shared_ptr<AssetBundle>()> make;
        std::chrono::milliseconds latency;
    };
    std::map<std::string, Entry> entries_;
    int loads_ = 0;
};

}  // namespace platform
