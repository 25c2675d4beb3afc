#pragma once

#include <memory>

#include "platform/assets/IAssetBundleLoader.h"
#include "platform/bundles/BundleDownload.h"

namespace platform::bundles {

// The device's asset-bundle store: downloads bundles over several frames, keeping versions in a cache
// keyed by the version hash. Requests are answered through their download object, never by throwing.
class IBundleStore {
  public:
    virtual ~IBundleStore() = default;
    // False while the cache is still starting; requests made then fail.
    [[nodiscard]] virtual bool IsCacheReady() const = 0;
    // Starts fetching the bundle at the address; the fetched bundle must match the checksum (0: no check).
    virtual std::shared_ptr<BundleDownload> Request(const AssetBundleAddress& address) = 0;
};

}  // namespace platform::bundles
