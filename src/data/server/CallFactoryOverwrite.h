#pragma once

#include <memory>
#include <type_traits>

#include "data/server/CallBase.h"
#include "data/server/CallFactory.h"
#include "data/server/ICallCreator.h"
#include "platform/di/DiContainer.h"

namespace data::server {

// Makes every request for ORIGINAL_CALL produce NEW_CALL (resolved from the container, which must bind
// it as a transient), silently replacing ORIGINAL_CALL's creator.
template <class ORIGINAL_CALL, class NEW_CALL>
class CallFactoryOverwrite
    : public ICallCreator,
      public std::enable_shared_from_this<CallFactoryOverwrite<ORIGINAL_CALL, NEW_CALL>> {
  public:
    void Inject(platform::DiContainer& container) {
        container_ = container.handle();
        callFactory_ = container.Resolve<CallFactory>();
    }
    void OnInjected() {
        if (callFactory_) callFactory_->Add(typeid(ORIGINAL_CALL), this->shared_from_this(), true);
    }

    [[nodiscard]] std::shared_ptr<CallBase> CreateCall() override {
        static_assert(std::is_base_of_v<ORIGINAL_CALL, NEW_CALL>, "the replacement must be an ORIGINAL_CALL");
        const auto container = container_.Get();
        return container ? std::static_pointer_cast<CallBase>(container->Resolve<NEW_CALL>()) : nullptr;
    }

  private:
    std::shared_ptr<CallFactory> callFactory_;
    platform::ContainerHandle container_;
};

}  // namespace data::server
