#pragma once

#include <memory>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace platform {

// Tickables run once per frame in registration order (the engine's containers and whoever else asks);
// expired ones drop out. A Tick that throws is logged and the others still run.
class TickableList {
  public:
    void Add(std::weak_ptr<ITickable> tickable) { tickables_.push_back(std::move(tickable)); }
    void Remove(const ITickable* tickable);
    void TickAll();

  private:
    std::vector<std::weak_ptr<ITickable>> tickables_;
};

}  // namespace platform
