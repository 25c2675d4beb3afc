#pragma once

#include <memory>
#include <type_traits>

#include "data/server/CallBase.h"
#include "data/server/CallFactory.h"
#include "data/server/ICallCreator.h"
#include "platform/di/DiContainer.h"

namespace data::server {

// Base of each call class's nested Factory. Bind the Factory as a single created at container start;
// once injected it registers itself with the container's CallFactory, and every CreateCall builds a new
// T: constructed, injected by the container (Inject), then its OnInjected hook (route, session).
template <class T>
class CallCreator : public ICallCreator, public std::enable_shared_from_this<CallCreator<T>> {
  public:
    void Inject(platform::DiContainer& container) {
        container_ = container.handle();
        callFactory = container.Resolve<CallFactory>();
    }
    void OnInjected() {
        if (callFactory) callFactory->Add(typeid(T), this->shared_from_this(), false);
    }

    [[nodiscard]] std::shared_ptr<CallBase> CreateCall() override {
        // Checked here: T is still incomplete where its nested Factory is declared.
        static_assert(std::is_base_of_v<CallBase, T>, "a call creator makes calls");
        auto call = std::make_shared<T>();
        if (const auto container = container_.Get()) {
            if constexpr (platform::HasInject<T>) call->Inject(*container);
            if constexpr (platform::HasOnInjected<T>) call->OnInjected();
        }
        return call;
    }
    // The same as T, for a holder of this creator that makes its calls without the registry.
    [[nodiscard]] std::shared_ptr<T> Create() { return std::static_pointer_cast<T>(CreateCall()); }

  protected:
    std::shared_ptr<CallFactory> callFactory;

  private:
    platform::ContainerHandle container_;
};

}  // namespace data::server
