/*
 * Chains filters by copying the stream, then subscribes a handler that runs behind them.
 */
#include "data/records/stats/StatValueStream.h"

#include <utility>

namespace data::records::stats {

StatValueStream::StatValueStream(std::weak_ptr<platform::ReactiveProperty<float>> source)
    : source_(std::move(source)) {}

StatValueStream StatValueStream::Where(Predicate predicate) const {
    // Working on a copy leaves this stream's own filters as they were, so several streams can
    // branch from it.
    StatValueStream filtered = *this;
    if (predicate) filtered.filters_.push_back(std::move(predicate));
    return filtered;
}

platform::Subscription StatValueStream::Subscribe(Handler handler) const {
    const auto source = source_.lock();
    if (!source || !handler) return {};
    // The callback owns its copy of the filters and does not need this stream to outlive it.
    return source->Subscribe([filters = filters_, handler = std::move(handler)](const float& value) {
        for (const auto& filter : filters) {
            if (!filter(value)) return;
        }
        handler(value);
    });
}

}  // namespace data::records::stats
