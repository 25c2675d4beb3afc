#pragma once

#include <memory>

#include "salon/rules/clients/IWaitingAreaQueueElement.h"

namespace salon::rules {

// The waiting area's queue of clients (implemented by the game).
class IWaitingAreaService {
  public:
    virtual ~IWaitingAreaService() = default;
    // At least one element is queued.
    [[nodiscard]] virtual bool IsThereAnyElementWaiting() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Queues the element once; tells it its wait started on every call.
    virtual void AddElementToQueue(const std::shared_ptr<IWaitingAreaQueueElement>& element) = 0;
    virtual void Tick(float deltaTime) = 0;
    // Empties the queue without telling the elements.
    virtual void RemoveAllElementsFromQueue() = 0;
};

}  // namespace salon::rules
