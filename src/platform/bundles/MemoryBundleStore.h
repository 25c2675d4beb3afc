#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/IBundleStore.h"
#include "platform/engine/Engine.h"

namespace platform {
class Engine;
}

namespace platform::bundles {

// Serves bundles registered in memory by address (tests, offline runs). A download takes the registered
// number of frames, advancing in the Input phase of each frame, and then succeeds, or fails with the
// registered error text. An unknown address fails with "not found", a checksum that differs from the
// registered one with "checksum mismatch".
class MemoryBundleStore : public IBundleStore {
  public:
    explicit MemoryBundleStore(Engine& engine);
    MemoryBundleStore(const MemoryBundleStore&) = delete;
    MemoryBundleStore& operator=(const MemoryBundleStore&) = delete;

    // `make` builds a fresh bundle for each download.
    void Add(std::string url, std::function<std::shared_ptr<AssetBundle>()> make, int frames = 1,
             std::uint32_t crc = 0);
    void AddFailing(std::string url, std::string error, int frames = 1);
    void SetCacheReady(bool ready) { cacheReady_ = ready; }

    [[nodiscard]] bool IsCacheReady() const override { return cacheReady_; }
    std::shared_ptr<BundleDownload> Request(const AssetBundleAddress& address) override;

    // Moves every running download one frame on (the store's frame hook calls it).
    void Advance();
    [[nodiscard]] const std::vector<AssetBundleAddress>& requests() const { return requests_; }

  private:
    struct Entry {
        std::function<std::shared_ptr<AssetBundle>()> make;
        std::string error;
        int frames = 1;
        std::uint32_t crc = 0;
    };
    struct Running {
        std::shared_ptr<BundleDownload> download;
        std::function<std::shared_ptr<AssetBundle>()> make;
        std::string error;
        int frames = 1;
        int done = 0;
    };

    std::map<std::string, Entry> entries_;
    std::vector<Running> running_;
    std::vector<AssetBundleAddress> requests_;
    bool cacheReady_ = true;
    Subscription hook_;
};

}  // namespace platform::bundles
