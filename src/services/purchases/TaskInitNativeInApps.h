#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::purchases {

class IInAppSystem;
class IInGameSystem;
class INativeInAppSystem;
class ISalesSystem;

// Starts the native store without waiting for it, lets the store, sales and in-game purchase systems take
// purchases again, and completes. Runs again each time its graph runs.
class TaskInitNativeInApps : public platform::Cloneable<TaskInitNativeInApps, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskInitNativeInApps";

    platform::Ref<INativeInAppSystem> nativeInAppSystem;
    platform::Ref<IInAppSystem> inAppSystem;
    std::shared_ptr<ISalesSystem> salesSystem;
    std::shared_ptr<IInGameSystem> inGameSystem;
};

}  // namespace services::purchases
