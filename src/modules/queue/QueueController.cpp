/*
 * Runs the line kept in the model and asks the view where each index stands in the world. Entries
 * are weak handles, so a method locks one before calling its element and must cope with a null
 * result. The line, the waiting times and the timed-out marks describe the same stays, and
 * RemoveEntry clears all three together. Elements can call back into the queue, so state is put in
 * order before most callbacks, and loops work on a copy or check the size again.
 */
#include "modules/queue/QueueController.h"

#include <algorithm>
#include <utility>

#include "modules/queue/QueueConstants.h"
#include "platform/log/Log.h"

namespace modules::queue {

namespace {

// Identity of two weak handles, also once their element is gone.
bool Same(const QueueModel::Element& a, const QueueModel::Element& b) {
    // Two handles are the same when neither orders before the other, which compares ownership and
    // not the pointer. Comparing lock() results would make all expired handles equal, since each
    // one locks to null.
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

QueueController::QueueController(QueueModel model, platform::Ref<Secondary::IQueueView> view)
    : model_(std::move(model)), view_(std::move(view)) {}

void QueueController::Initialize() {
    if (auto view = view_.Get()) view->Initialize();
}

// Empties the line without calling any element; the open flag stays as it was.
void QueueController::Dispose() {
    if (auto view = view_.Get()) view->Dispose();
    elementsTimedOut_.clear();
    model_.timeOnQueue.clear();
    model_.queue.clear();
}

platform::Vector3 QueueController::GetEntryPosition() const {
    const auto view = view_.Get();
    return view ? view->GetEntryWorldPoint() : QueueConstants::INVALID_QUEUE_POSITION;
}

platform::Quaternion QueueController::GetEntryRotation() const {
    const auto view = view_.Get();
    return view ? view->GetEntryWorldRotation() : QueueConstants::INVALID_QUEUE_ROTATION;
}

// The index goes to the view unchecked, so what an index outside the line gives is up to the view.
platform::Vector3 QueueController::GetPosition(int index) const {
    const auto view = view_.Get();
    return view ? view->GetQueueWorldPosition(index) : QueueConstants::INVALID_QUEUE_POSITION;
}

void QueueController::Open() { model_.isOpen = true; }

void QueueController::Close() {
    // Closed before the callbacks run, so an element that tries to enqueue again from OnCloseQueue
    // is refused.
    model_.isOpen = false;
    // A copy, because a callback may take other elements out; those are not told again.
    const std::vector<Element> line = model_.queue;
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        if (!Contains(*it)) continue;
        // The element is still in the line during its callback. An expired entry has nobody to
        // tell and is just removed.
        if (auto element = it->lock()) element->OnCloseQueue();
        RemoveEntry(*it);
    }
}

void QueueController::Tick(float deltaTime) {
    if (!model_.hasTimeOut) return;
    const std::vector<Element> line = model_.queue;
    for (const Element& entry : line) {
        // An earlier callback in this pass may have removed the entry. Without this check the
        // lookup below would create a new time record for an element that is no longer in line.
        if (!Contains(entry)) continue;
        const auto element = entry.lock();
        if (!element) continue;
        float& waited = model_.timeOnQueue[entry];
        waited += deltaTime;
        const float limit =
            element->HasCustomTimeOut() ? element->GetCustomTimeOut() : model_.timeOutDuration;
        // The limit is inclusive: with a limit of 10, a wait of 9.5 and a step of 0.5 give 10 and
        // the element is told. It stays in line and its time keeps growing, while TimeOut holds
        // back repeats.
        if (limit <= waited) TimeOut(element);
    }
}

void QueueController::TimeOut(const ElementPtr& queueElement) {
    const Element entry = queueElement;
    const bool told = std::any_of(elementsTimedOut_.begin(), elementsTimedOut_.end(),
                                  [&](const Element& other) { return Same(other, entry); });
    if (told) return;
    // Marked before the callback: if the element removes itself there, RemoveEntry clears the mark
    // too, and a later stay can time out again.
    elementsTimedOut_.push_back(entry);
    queueElement->OnQueueWaitTimeOut();
}

bool QueueController::IsSlotEmpty(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= QueueCount()) return false;
    return model_.queue[static_cast<std::size_t>(slotIndex)].expired();
}

bool QueueController::IsEnqueued(const ElementPtr& queueElement) const {
    return queueElement != nullptr && Contains(queueElement);
}

// Null means either an index outside the line or an element that is gone; IsSlotEmpty tells the
// two apart.
QueueController::ElementPtr QueueController::ElementAt(int index) const {
    if (index < 0 || index >= QueueCount()) return QueueConstants::NO_ELEMENT;
    return model_.queue[static_cast<std::size_t>(index)].lock();
}

bool QueueController::Enqueue(const ElementPtr& queueElement) {
    if (!model_.isOpen) {
        platform::Log::Error(
            "Unable to enqueue new element in queue. Queue is closed, it must be openned first.");
        return false;
    }
    // Expired entries count towards the capacity until they are removed, so a line of destroyed
    // elements can still be full.
    if (IsFull()) {
        platform::Log::Error("Unable to enqueue new element in queue. Queue is full.");
        return false;
    }
    if (!queueElement) {
        platform::Log::Error("Unable to enqueue new element in queue. Element is NO_ELEMENT.");
        return false;
    }
    if (IsEnqueued(queueElement)) {
        platform::Log::Error("Unable to enqueue new element in queue. Element is already inside that queue.");
        return false;
    }
    model_.queue.push_back(queueElement);
    model_.timeOnQueue[queueElement] = 0;
    // Called last, so the element already finds itself in the line with a waiting time of 0.
    queueElement->OnAssignQueuePosition(GetPosition(QueueCount() - 1));
    return true;
}

QueueController::ElementPtr QueueController::Dequeue() {
    if (!model_.isOpen) {
        platform::Log::Error(
            "Unable to dequeue new element in queue. Queue is closed, it must be openned first.");
        return QueueConstants::NO_ELEMENT;
    }
    if (model_.queue.empty()) {
        platform::Log::Error("No queue element to dequeue. Queue is empty.");
        return QueueConstants::NO_ELEMENT;
    }
    // A copy of the handle, because RemoveEntry erases the original from the vector.
    const Element front = model_.queue.front();
    RemoveEntry(front);
    auto element = front.lock();
    // An expired front entry is still used up by this call, and the result is then null although
    // the line was not empty.
    if (element) element->OnFinishQueue();
    return element;
}

void QueueController::AdvanceQueue() {
    // Indexed afresh each round: a callback may take elements out of the line.
    for (std::size_t index = 0; index < model_.queue.size(); ++index) {
        const auto element = model_.queue[index].lock();
        if (!element) {
            platform::Log::Error(
                "Found a NO_ELEMENT reference while trying to advance the queue. This should NOT happen.");
            continue;
        }
        element->OnAssignQueuePosition(GetPosition(static_cast<int>(index)));
    }
}

// Only Tick adds to the times, and it returns early when the model has no time-out; in such a
// queue a waiting element gets 0, not NO_TIME.
float QueueController::GetTimeWaitingInQueue(const ElementPtr& queueElement) const {
    if (!IsEnqueued(queueElement)) return QueueConstants::NO_TIME;
    const auto it = model_.timeOnQueue.find(queueElement);
    return it == model_.timeOnQueue.end() ? QueueConstants::NO_TIME : it->second;
}

void QueueController::Remove(const ElementPtr& queueElement) {
    if (queueElement) RemoveEntry(queueElement);
}

// Pass a handle that lives outside the queue's own containers: the reference is used again after
// the erase, when a reference into the vector would name another entry or none. An entry that is
// not in the line changes nothing there.
void QueueController::RemoveEntry(const Element& queueElement) {
    const auto same = [&](const Element& other) { return Same(other, queueElement); };
    const auto at = std::find_if(model_.queue.begin(), model_.queue.end(), same);
    if (at != model_.queue.end()) model_.queue.erase(at);
    model_.timeOnQueue.erase(queueElement);
    std::erase_if(elementsTimedOut_, same);
}

bool QueueController::Contains(const Element& queueElement) const {
    return std::any_of(model_.queue.begin(), model_.queue.end(),
                       [&](const Element& other) { return Same(other, queueElement); });
}

}  // namespace modules::queue
