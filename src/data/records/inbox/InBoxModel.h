#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonRecordUnit.h"
#include "data/records/IdTable.h"
#include "data/records/inbox/Message.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/subscription/Subscription.h"

namespace data::records::inbox {

// The player's message inbox. "message_count" is an observable: populating it with a new value notifies
// its subscribers.
class InBoxModel {
  public:
    virtual ~InBoxModel() = default;

    int last_refresh = 0;
    IdTable<std::shared_ptr<Message>> messages;  // by message id
    platform::IntReactiveProperty message_count{0};

    // The callback hears the current count at once and then every change, while the subscription lasts.
    platform::Subscription SubscribeToClaimed(std::function<void(int)> onClaimed) {
        if (!onClaimed) return {};
        auto subscription = message_count.Subscribe([onClaimed](const int& count) { onClaimed(count); });
        onClaimed(message_count.Value());
        return subscription;
    }

    template <class V>
    void Describe(V& v) {
        v("last_refresh", last_refresh);
        v("messages", messages);
        v("message_count", message_count);
    }
};

}  // namespace data::records::inbox

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::inbox::InBoxModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(data::records::inbox::InBoxModel);
