/*
 * Creates the shared placeholder stat on first use and returns that same pointer afterwards.
 */
#include "data/records/stats/NullStat.h"

namespace data::records::stats {

const std::shared_ptr<NullStat>& NullStat::Instance() {
    static const std::shared_ptr<NullStat> instance = std::make_shared<NullStat>();
    return instance;
}

}  // namespace data::records::stats
