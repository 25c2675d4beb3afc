#pragma once

#include <memory>

namespace platform {

class DiContainer;

// What to keep of a container beyond the call that handed it over (DiContainer::handle()): it reads as none
// once the container is disposed or gone, so a holder that outlives its scene's container resolves nothing
// instead of reaching freed memory.
class ContainerHandle {
  public:
    ContainerHandle() = default;

    // The container for the duration of a call, or null once it has been disposed or destroyed.
    [[nodiscard]] std::shared_ptr<DiContainer> Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    // Same container (alive or not).
    bool operator==(const ContainerHandle& other) const {
        return !container_.owner_before(other.container_) && !other.container_.owner_before(container_);
    }

  private:
    friend class DiContainer;
    explicit ContainerHandle(std::weak_ptr<DiContainer> container) : container_(std::move(container)) {}

    std::weak_ptr<DiContainer> container_;
};

}  // namespace platform
