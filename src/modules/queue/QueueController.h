#pragma once

#include <memory>
#include <vector>

#include "modules/queue/QueueModel.h"
#include "modules/queue/Secondary/IQueueElement.h"
#include "modules/queue/Secondary/IQueueView.h"
#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace modules::queue {

// A bounded waiting line over a model and the view that gives its places. Elements join at the back, the
// owner dequeues the front and advances the others; Tick counts waiting times and tells an element once
// per stay that it has waited too long. Callbacks may remove elements from this same queue.
class QueueController {
  public:
    using ElementPtr = std::shared_ptr<Secondary::IQueueElement>;

    QueueController(QueueModel model, platform::Ref<Secondary::IQueueView> view);
    QueueController(const QueueController&) = delete;
    QueueController& operator=(const QueueController&) = delete;

    void Initialize();
    void Dispose();

    [[nodiscard]] int QueueCount() const { return static_cast<int>(model_.queue.size()); }
    [[nodiscard]] int Capacity() const { return model_.capacity; }
    [[nodiscard]] bool IsOpen() const { return model_.isOpen; }
    [[nodiscard]] bool IsFull() const { return QueueCount() >= model_.capacity; }

    [[nodiscard]] platform::Vector3 GetEntryPosition() const;
    [[nodiscard]] platform::Quaternion GetEntryRotation() const;
    [[nodiscard]] platform::Vector3 GetPosition(int index) const;

    void Open();
    // Tells every element from the back to the front and empties the line.
    void Close();
    void Tick(float deltaTime);

    // True only for an index inside the line whose element is gone.
    [[nodiscard]] bool IsSlotEmpty(int slotIndex) const;
    [[nodiscard]] bool IsEnqueued(const ElementPtr& queueElement) const;
    [[nodiscard]] ElementPtr ElementAt(int index) const;
    bool Enqueue(const ElementPtr& queueElement);
    // The front element, already out of the line; the others keep their places until AdvanceQueue.
    ElementPtr Dequeue();
    // Tells every element its place again.
    void AdvanceQueue();
    [[nodiscard]] float GetTimeWaitingInQueue(const ElementPtr& queueElement) const;
    // Takes the element out without telling it.
    void Remove(const ElementPtr& queueElement);

  private:
    using Element = QueueModel::Element;

    void RemoveEntry(const Element& queueElement);
    [[nodiscard]] bool Contains(const Element& queueElement) const;
    void TimeOut(const ElementPtr& queueElement);

    QueueModel model_;
    platform::Ref<Secondary::IQueueView> view_;
    std::vector<Element> elementsTimedOut_;
};

}  // namespace modules::queue
