/*
 * Looks up a registered entry by URL, checks its hash, checksum and latency, and builds a bundle
 * from it on request.
 */
#include "platform/assets/MemoryAssetBundleLoader.h"

#include "platform/assets/AssetBundle.h"

namespace platform {

void MemoryAssetBundleLoader::Add(AssetBundleAddress address,
                                  std::function<std::shared_ptr<AssetBundle>()> make,
                                  std::chrono::milliseconds latency) {
    // Copied first because the address itself is moved into the entry in the next statement.
    auto url = address.url;
    entries_.insert_or_assign(std::move(url), Entry{std::move(address), std::move(make), latency});
}

std::shared_ptr<AssetBundle> MemoryAssetBundleLoader::Load(const AssetBundleAddress& address,
                                                           std::chrono::milliseconds timeout) {
    // Counts failed fetches too.
    ++loads_;
    const auto it = entries_.find(address.url);
    if (it == entries_.end() || !it->second.make) return nullptr;
    const Entry& entry = it->second;
    if (entry.address.hash != address.hash || entry.address.crc != address.crc) return nullptr;
    // Compared without waiting: 200 ms passes a 200 ms time-out, 201 ms does not.
    if (entry.latency > timeout) return nullptr;
    return entry.make();
}

}  // namespace platform
