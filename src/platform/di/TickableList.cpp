/*
 * Runs and prunes a list of weakly held tickables; removing one and finishing a pass both drop
 * entries whose object is gone.
 */
#include "platform/di/TickableList.h"

#include <algorithm>
#include <typeinfo>

#include "platform/log/Guarded.h"
#include "platform/log/TypeName.h"

namespace platform {

void TickableList::Remove(const ITickable* tickable) {
    std::erase_if(tickables_, [tickable](const std::weak_ptr<ITickable>& weak) {
        const auto locked = weak.lock();
        return !locked || locked.get() == tickable;
    });
}

void TickableList::TickAll() {
    // Snapshot: a tick may add or remove tickables.
    const auto snapshot = tickables_;
    for (const auto& weak : snapshot) {
        // The lock keeps the object alive through its own Tick. One removed earlier in this pass
        // still ticks if something else owns it.
        const auto tickable = weak.lock();
        if (!tickable) continue;
        Guarded([&] { return TypeName(typeid(*tickable)) + ".Tick"; }, [&] { tickable->Tick(); });
    }
    std::erase_if(tickables_, [](const std::weak_ptr<ITickable>& weak) { return weak.expired(); });
}

}  // namespace platform
