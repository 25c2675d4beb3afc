/*
 * Keeps a hook's registration as a pair, engine pointer and id, that has one holder at a time. A
 * null engine means there is nothing to remove, so default-made, moved-from and already removed
 * hooks pass through Remove() without effect, and calling it twice is harmless.
 */
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/FramePhase.h"

namespace platform {

// A frame hook that removes itself when destroyed. The engine must outlive it.
class FrameHook {
  public:
    FrameHook() = default;
    FrameHook(Engine& engine, FramePhase phase, std::function<void()> run)
        : engine_(&engine), id_(engine.AddFrameHook(phase, std::move(run))) {}
    ~FrameHook() { Remove(); }

    FrameHook(FrameHook&& other) noexcept
        : engine_(std::exchange(other.engine_, nullptr)), id_(std::exchange(other.id_, 0)) {}
    FrameHook& operator=(FrameHook&& other) noexcept {
        if (this != &other) {
            // Drops the hook held so far before taking the other's, or its id would be lost.
            Remove();
            engine_ = std::exchange(other.engine_, nullptr);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    void Remove() {
        if (engine_ != nullptr) engine_->RemoveFrameHook(id_);
        engine_ = nullptr;
        id_ = 0;
    }

  private:
    Engine* engine_ = nullptr;
    int id_ = 0;
};

}  // namespace platform
