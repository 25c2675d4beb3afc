#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>

#include "data/server/CallBase.h"
#include "data/server/IWebCallScheduler.h"

namespace data::server {

// One first-in-first-out queue per priority; URGENT calls go before NORMAL ones. PRIORITY_NOW calls
// never reach a scheduler (the engine starts them at once).
class WebCallDefaultScheduler : public IWebCallScheduler {
  public:
    void AddRequest(std::shared_ptr<CallBase> call) override;
    [[nodiscard]] std::shared_ptr<CallBase> GetNextCallToProcess() override;
    void Clear() override;

  private:
    std::map<CallBase::ePriority, std::deque<std::shared_ptr<CallBase>>> queue;
    static constexpr std::array<CallBase::ePriority, 2> priorityOrder{CallBase::ePriority::PRIORITY_URGENT,
                                                                      CallBase::ePriority::PRIORITY_NORMAL};
};

}  // namespace data::server
