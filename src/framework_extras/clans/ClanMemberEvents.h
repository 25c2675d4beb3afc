#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace framework_extras::clans {

// The player joined the clan.
struct ClanMemberJoinEvent : core::messaging::IMessageBusEvent {
    explicit ClanMemberJoinEvent(std::string clanId) : ClanId(std::move(clanId)) {}
    std::string ClanId;
};

// The player left the clan.
struct ClanMemberLeaveEvent : core::messaging::IMessageBusEvent {
    explicit ClanMemberLeaveEvent(std::string clanId) : ClanId(std::move(clanId)) {}
    std::string ClanId;
};

}  // namespace framework_extras::clans
