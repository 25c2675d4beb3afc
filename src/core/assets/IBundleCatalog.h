#pragma once

#include <optional>
#include <string>

#include "platform/assets/IAssetBundleLoader.h"

namespace core::assets {

// What the bundle link reads of the static game data: where the bundle of an id is downloaded from (the
// URL, HASH and CRC of its bundle row); none for an id without a row.
class IBundleCatalog {
  public:
    virtual ~IBundleCatalog() = default;
    [[nodiscard]] virtual std::optional<platform::AssetBundleAddress> FindBundle(
        const std::string& bundleId) const = 0;
};

}  // namespace core::assets
