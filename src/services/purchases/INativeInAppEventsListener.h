#pragma once

namespace services::purchases {

// An optional scene listener told when the native store has started or failed to.
class INativeInAppEventsListener {
  public:
    virtual ~INativeInAppEventsListener() = default;
    virtual void OnNativeInAppInitialized() = 0;
    virtual void OnNativeInAppInitializeFailed() = 0;
};

}  // namespace services::purchases
