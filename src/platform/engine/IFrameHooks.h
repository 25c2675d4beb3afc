#pragma once

#include <functional>

#include "platform/engine/FramePhase.h"
#include "platform/subscription/Subscription.h"

namespace platform {

// Adds work at a fixed point of every frame: the engine's port for systems that run in a frame phase.
class IFrameHooks {
  public:
    virtual ~IFrameHooks() = default;
    // Runs the hook in that phase of every frame, in the order added, until the subscription ends.
    virtual Subscription AddFrameHook(FramePhase phase, std::function<void()> hook) = 0;
};

}  // namespace platform
