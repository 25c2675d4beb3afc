#pragma once

#include <memory>

namespace data::server {

class CallBase;

// Decides which queued call goes out next.
class IWebCallScheduler {
  public:
    virtual ~IWebCallScheduler() = default;
    virtual void AddRequest(std::shared_ptr<CallBase> call) = 0;
    // Removes and returns the next call, or null when nothing is queued.
    [[nodiscard]] virtual std::shared_ptr<CallBase> GetNextCallToProcess() = 0;
    virtual void Clear() = 0;
};

}  // namespace data::server
