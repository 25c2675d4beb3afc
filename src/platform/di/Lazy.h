#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/di/ContainerHandle.h"
#include "platform/di/DiBinding.h"
#include "platform/di/DiContainer.h"

namespace platform {

// A single resolved on first use instead of at injection: for singles that need each other
// (a controller and its view), one side keeps the other as a Lazy. It does not own the object: the
// container does, so two singles holding each other this way still go with their container. Get answers
// null once the container is disposed, or (with a log line) when the key is not bound.
//
//   void Inject(DiContainer& c) { view_ = Lazy<IView>(c); }
//   ...  view_->Show();
template <typename T>
class Lazy {
  public:
    Lazy() = default;
    explicit Lazy(DiContainer& container, std::string id = "")
        : container_(container.handle()), id_(std::move(id)), consumer_(detail::CurrentConsumer()) {}

    [[nodiscard]] std::shared_ptr<T> Get() const {
        static_assert(!std::is_base_of_v<Object, T>,
                      "a scene object is kept as the Ref that Resolve answers");
        const auto container = container_.Get();
        if (!container) return nullptr;
        if (auto cached = cached_.lock()) return cached;
        // Asks as the consumer that made it, so bindings visible only to that consumer are found.
        detail::ConsumerScope scope(consumer_);
        auto object = container->template Resolve<T>(id_);
        cached_ = object;
        return object;
    }
    T* operator->() const { return Get().get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    ContainerHandle container_;
    std::string id_;
    std::optional<std::type_index> consumer_;
    mutable std::weak_ptr<T> cached_;
};

}  // namespace platform
