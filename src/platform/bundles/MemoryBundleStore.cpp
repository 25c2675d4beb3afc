/*
 * Plays out bundle downloads over frames from a table of registered results. Request decides the
 * outcome at once but only queues it, and Advance, run by the frame hook, counts frames and then
 * completes the download. Even a failure is therefore seen no earlier than the next Advance, so a
 * caller can start waiting first.
 */
#include "platform/bundles/MemoryBundleStore.h"

#include <algorithm>
#include <utility>

#include "platform/assets/AssetBundle.h"

namespace platform::bundles {

MemoryBundleStore::MemoryBundleStore(Engine& engine)
    : hook_(engine.AddFrameHook(FramePhase::Input, [this] { Advance(); })) {}

void MemoryBundleStore::Add(std::string url, std::function<std::shared_ptr<AssetBundle>()> make, int frames,
                            std::uint32_t crc) {
    // Registering an address again replaces its entry; downloads already running keep the copy
    // they took.
    entries_.insert_or_assign(std::move(url), Entry{std::move(make), {}, std::max(frames, 1), crc});
}

void MemoryBundleStore::AddFailing(std::string url, std::string error, int frames) {
    entries_.insert_or_assign(std::move(url), Entry{{}, std::move(error), std::max(frames, 1), 0});
}

std::shared_ptr<BundleDownload> MemoryBundleStore::Request(const AssetBundleAddress& address) {
    requests_.push_back(address);
    auto download = std::make_shared<BundleDownload>();
    Running running{download, {}, {}, 1, 0};
    const auto it = entries_.find(address.url);
    if (!cacheReady_) {
        running.error = "cache not ready";
    } else if (it == entries_.end()) {
        running.error = "not found";
    } else {
        // A registered error wins over a checksum mismatch, and a checksum of 0 on either side
        // skips the comparison.
        const Entry& entry = it->second;
        running.frames = entry.frames;
        if (!entry.error.empty())
            running.error = entry.error;
        else if (address.crc != 0 && entry.crc != 0 && address.crc != entry.crc)
            running.error = "checksum mismatch";
        else if (!entry.make)
            running.error = "not found";
        else
            running.make = entry.make;
    }
    running_.push_back(std::move(running));
    return download;
}

void MemoryBundleStore::Advance() {
    // A download finished here may make its waiter start another one: finish on a snapshot.
    auto running = std::exchange(running_, {});
    for (auto& entry : running) {
        ++entry.done;
        if (entry.done < entry.frames) {
            // With 4 frames the first three calls report 0.25, 0.5 and 0.75; the fourth completes
            // the download.
            entry.download->SetProgress(static_cast<float>(entry.done) / static_cast<float>(entry.frames));
            // Requests started by waiters also land in running_, so their first frame is counted
            // by the next call.
            running_.push_back(std::move(entry));
            continue;
        }
        if (!entry.error.empty()) {
            entry.download->FailWith(entry.error);
            continue;
        }
        auto bundle = entry.make();
        if (bundle)
            entry.download->Succeed(std::move(bundle));
        else
            entry.download->FailWith("not found");
    }
}

}  // namespace platform::bundles
