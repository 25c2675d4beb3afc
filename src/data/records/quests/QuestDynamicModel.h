#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonRecordUnit.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/subscription/Subscription.h"

namespace core::messaging {
class IMessageBus;
}

namespace data::records::quests {

// The player's state of one quest, as the server and the save hold it. "is_completed" and "is_claimed"
// are observables: populating them with a new value notifies their subscribers.
class QuestDynamicModel {
  public:
    QuestDynamicModel() = default;
    // Copying carries the values only: observables keep their own subscribers, so a new copy has made no
    // subscriptions yet and an assigned record keeps the ones it made.
    QuestDynamicModel(const QuestDynamicModel& other);
    QuestDynamicModel& operator=(const QuestDynamicModel& other);
    virtual ~QuestDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> template_id;  // id of its QuestStaticModel
    int start_time = 0;
    std::optional<std::vector<float>> progress;               // per goal, 1 or more when reached
    std::optional<std::vector<std::string>> visual_progress;  // per goal: amount "/" target
    std::optional<std::vector<int>> goal_start_amount;        // per goal: the counter when the quest started
    std::optional<std::vector<bool>> goal_completed;
    platform::ReactiveProperty<bool> is_completed{false};
    platform::ReactiveProperty<bool> is_claimed{false};

    // The callback hears the current value at once and then every change, while the subscription lasts.
    platform::Subscription SubscribeToCompletion(std::function<void(bool)> onCompletion);
    platform::Subscription SubscribeToClaimed(std::function<void(bool)> onClaimed);

    // Once per record: from now on, whenever the completion observable holds true, publishes
    // EventQuestCompleted with the record's id on `messageBus`, so a record already complete publishes at
    // once. A second call does nothing. The bus is not kept alive by the record.
    void InitSubscriptions(const std::shared_ptr<core::messaging::IMessageBus>& messageBus);

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("template_id", template_id);
        v("start_time", start_time);
        v("progress", progress);
        v("visual_progress", visual_progress);
        v("goal_start_amount", goal_start_amount);
        v("goal_completed", goal_completed);
        v("is_completed", is_completed);
        v("is_claimed", is_claimed);
    }

  protected:
    bool subscriptionsMade_ = false;

  private:
    platform::Subscription completionPublisher_;
};

}  // namespace data::records::quests

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::quests::QuestDynamicModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(data::records::quests::QuestDynamicModel);
