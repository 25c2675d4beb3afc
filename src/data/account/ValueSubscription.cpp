/*
 * Links a callback to an integer property from construction until disposal, while holding the
 * property's owner only weakly.
 */
#include "data/account/ValueSubscription.h"

#include <utility>

namespace data::account {

ValueSubscription::ValueSubscription(std::shared_ptr<const void> owner,
                                     platform::IntReactiveProperty& property, Callback callback)
    : owner_(owner), property_(&property) {
    if (callback) callback(property.Value());
    id_ = property.Subscribe([callback = std::move(callback)](const int& value) {
        if (callback) callback(value);
    });
}

ValueSubscription::~ValueSubscription() { Dispose(); }

void ValueSubscription::Dispose() {
    if (!property_) return;
    // Once the owner has expired the property pointer may dangle, so it must not be dereferenced.
    if (!owner_.expired()) property_->Unsubscribe(id_);
    property_ = nullptr;
}

}  // namespace data::account
