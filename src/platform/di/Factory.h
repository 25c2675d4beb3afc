#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/di/ContainerHandle.h"
#include "platform/di/DiBinding.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace platform {

template <typename Signature>
class Factory;

// Builds products with run-time arguments; bound by DiContainer::BindFactory<P, Args...>() and resolved
// as Factory<P(Args...)>. The default method constructs P(args...) and injects it; a custom method
// receives the container that holds the binding. A factory kept past that container makes nothing.
template <typename P, typename... A>
class Factory<P(A...)> {
  public:
    using Method = std::function<std::shared_ptr<P>(DiContainer&, A...)>;

    Factory(ContainerHandle container, Method method)
        : container_(std::move(container)), method_(std::move(method)) {}

    // nullptr (with a log line) when there is no method, the container is gone or the method throws.
    [[nodiscard]] std::shared_ptr<P> Create(A... args) const {
        if (!method_) {
            Log::Error("Factory of " + detail::TypeName(typeid(P)) + " has no creation method");
            return nullptr;
        }
        const auto container = container_.Get();
        if (!container) {
            Log::Error("Factory of " + detail::TypeName(typeid(P)) + " outlived its container; nothing made");
            return nullptr;
        }
        return Guarded([] { return "Factory of " + detail::TypeName(typeid(P)); },
                       [&] { return method_(*container, std::forward<A>(args)...); })
            .value_or(nullptr);
    }

    void SetMethod(Method method) { method_ = std::move(method); }

  private:
    ContainerHandle container_;
    Method method_;
};

// What BindFactory answers: lets the binding replace the default creation method.
template <typename P, typename... A>
class FactoryOptions {
  public:
    explicit FactoryOptions(std::shared_ptr<Factory<P(A...)>> factory) : factory_(std::move(factory)) {}

    // fn(DiContainer&, A...) -> std::shared_ptr<P> (or of a type derived from P).
    template <typename Fn>
    FactoryOptions& FromMethod(Fn fn) {
        factory_->SetMethod([fn = std::move(fn)](DiContainer& container, A... args) -> std::shared_ptr<P> {
            return fn(container, std::forward<A>(args)...);
        });
        return *this;
    }

  private:
    std::shared_ptr<Factory<P(A...)>> factory_;
};

}  // namespace platform
