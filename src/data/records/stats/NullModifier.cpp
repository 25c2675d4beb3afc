/*
 * Builds the shared do-nothing modifier on the first Instance() call; later calls return a
 * reference to the same pointer.
 */
#include "data/records/stats/NullModifier.h"

namespace data::records::stats {

NullModifier::NullModifier()
    : StatModifier(StatType::NONE(), "null modifier", 0.0f, false, EStatValueType::Modified) {}

const std::shared_ptr<StatModifier>& NullModifier::Instance() {
    static const std::shared_ptr<StatModifier> instance = std::make_shared<NullModifier>();
    return instance;
}

}  // namespace data::records::stats
