#pragma once

namespace core::kernel {

// What callers of a task runner need. Nothing refers to it but its implementation.
class ITaskManager {
  public:
    virtual ~ITaskManager() = default;
    [[nodiscard]] virtual bool bootCompleted() const = 0;
    virtual void StartTasks() = 0;
    virtual void StopTasks() = 0;
    [[nodiscard]] virtual float GetBootProgress() const = 0;
};

}  // namespace core::kernel
