#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class AssetBundle;

// Where a bundle is fetched from, with the version hash and checksum the fetched bundle must match.
struct AssetBundleAddress {
    std::string url;
    std::string hash;
    std::uint32_t crc = 0;
};

// Fetches asset bundles (from the device cache when the version is there). Synchronous for its caller.
class IAssetBundleLoader {
  public:
    virtual ~IAssetBundleLoader() = default;
    // The bundle, or none when the fetch fails, does not match the hash or checksum, or takes longer than
    // `timeout`.
    virtual std::shared_ptr<AssetBundle> Load(const AssetBundleAddress& address,
                                              std::chrono::milliseconds timeout) = 0;
};

}  // namespace platform
