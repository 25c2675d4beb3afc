/*
 * Ends a numbered subscription at most once: Dispose drops the weak reference after using it, so a
 * later call finds no source.
 */
#include "data/records/stats/StatSubscription.h"

#include <utility>

namespace data::records::stats {

StatSubscription::StatSubscription(std::weak_ptr<platform::ReactiveProperty<float>> source, int id)
    : source_(std::move(source)), id_(id) {}

StatSubscription::~StatSubscription() { Dispose(); }

StatSubscription::StatSubscription(StatSubscription&& other) noexcept
    : source_(std::exchange(other.source_, {})), id_(other.id_) {}

StatSubscription& StatSubscription::operator=(StatSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far must end first, or its id would be overwritten and nothing
        // could unsubscribe it.
        Dispose();
        source_ = std::exchange(other.source_, {});
        id_ = other.id_;
    }
    return *this;
}

void StatSubscription::Dispose() {
    if (const auto source = source_.lock()) source->Unsubscribe(id_);
    source_.reset();
}

}  // namespace data::records::stats
