#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

// A task that does its work only once per application run: after its first completion it completes at
// once on every later run of its manager. Subclasses put their work in DoStartCache.
class TaskCacheable : public platform::Cloneable<TaskCacheable, Task> {
  public:
    bool alreadyCompleted = false;

    void DoStart() override;
    void Complete() override;
    virtual void DoStartCache();

    static constexpr std::string_view kTypeName = "TaskCacheable";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v("alreadyCompleted", alreadyCompleted);
    }
};

}  // namespace core::kernel
