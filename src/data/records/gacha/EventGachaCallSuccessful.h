#pragma once

#include <utility>
#include <vector>

#include "core/messaging/IMessageBusEvent.h"
#include "data/records/gacha/GachaPrizesModel.h"

namespace data::records::gacha {

// A spin or a chest opening succeeded; the prizes are the reply's, unchanged.
struct EventGachaCallSuccessful : core::messaging::IMessageBusEvent {
    EventGachaCallSuccessful() = default;
    explicit EventGachaCallSuccessful(std::vector<GachaPrizesModel> prizes) : prizes(std::move(prizes)) {}
    std::vector<GachaPrizesModel> prizes;
};

}  // namespace data::records::gacha
