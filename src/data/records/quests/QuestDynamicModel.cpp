/*
 * Implements copying, subscribing and completion publishing for a quest's state. Both subscribe
 * methods go through one helper that registers the callback and then calls it with the current
 * value. InitSubscriptions builds on this to turn a true completion value into an event on the
 * message bus.
 */
#include "data/records/quests/QuestDynamicModel.h"

#include <utility>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/messaging/EventQuestCompleted.h"
#include "core/messaging/IMessageBus.h"

namespace data::records::quests {

namespace {

platform::Subscription SubscribeWithCurrent(platform::ReactiveProperty<bool>& observable,
                                            std::function<void(bool)> callback) {
    if (!callback) return {};
    // Subscribing comes before the first call, so a change made during that call can already reach
    // the subscription.
    auto subscription = observable.Subscribe([callback](const bool& value) { callback(value); });
    callback(observable.Value());
    return subscription;
}

}  // namespace

// The publisher and its flag are left out on purpose of the list: the source's handler captures
// the source's own `this`. A copy therefore needs its own InitSubscriptions call to publish.
QuestDynamicModel::QuestDynamicModel(const QuestDynamicModel& other)
    : id(other.id),
      template_id(other.template_id),
      start_time(other.start_time),
      progress(other.progress),
      visual_progress(other.visual_progress),
      goal_start_amount(other.goal_start_amount),
      goal_completed(other.goal_completed),
      is_completed(other.is_completed),
      is_claimed(other.is_claimed) {}

QuestDynamicModel& QuestDynamicModel::operator=(const QuestDynamicModel& other) {
    if (this == &other) return *this;
    // The id is assigned before the observables, so a completion handler running during their
    // assignment would read the new id.
    id = other.id;
    template_id = other.template_id;
    start_time = other.start_time;
    progress = other.progress;
    visual_progress = other.visual_progress;
    goal_start_amount = other.goal_start_amount;
    goal_completed = other.goal_completed;
    is_completed = other.is_completed;
    is_claimed = other.is_claimed;
    return *this;
}

platform::Subscription QuestDynamicModel::SubscribeToCompletion(std::function<void(bool)> onCompletion) {
    return SubscribeWithCurrent(is_completed, std::move(onCompletion));
}

platform::Subscription QuestDynamicModel::SubscribeToClaimed(std::function<void(bool)> onClaimed) {
    return SubscribeWithCurrent(is_claimed, std::move(onClaimed));
}

void QuestDynamicModel::InitSubscriptions(const std::shared_ptr<core::messaging::IMessageBus>& messageBus) {
    if (subscriptionsMade_) return;
    // Set before subscribing because the handler may run, and publish, inside
    // SubscribeToCompletion; a nested call to this method then returns early.
    subscriptionsMade_ = true;
    std::weak_ptr<core::messaging::IMessageBus> bus = messageBus;
    // Held by the record itself, so the handler never outlives it.
    completionPublisher_ = SubscribeToCompletion([this, bus](bool completed) {
        // The handler also hears false, both as the initial value and on a reset, and publishes
        // nothing for it.
        if (!completed) return;
        // Once the bus is gone, lock() gives null and the completion passes without an event. A
        // missing id is published as empty text.
        if (const auto live = bus.lock()) live->Notify(core::messaging::EventQuestCompleted(id.value_or("")));
    });
}

}  // namespace data::records::quests

SALON_JSON_RECORD_UNIT(data::records::quests::QuestDynamicModel);
SALON_JSON_DOCUMENT_UNIT(data::records::quests::QuestDynamicModel);
