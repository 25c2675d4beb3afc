#pragma once

#include <functional>

namespace core {

// A unit of work that can be run once and followed by more work.
class Promise {
  public:
    virtual ~Promise() = default;
    virtual void Run() = 0;
    // Chains an action after the work; answers the same promise.
    virtual Promise& Then(std::function<void()> thenAction) = 0;
};

}  // namespace core
