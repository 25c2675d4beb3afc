#include "server/routes/Prizes.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "server/protocol/RecordJson.h"
#include "server/routes/Accounts.h"
#include "server/routes/Cards.h"

namespace server::routes {

namespace {

bool IsResourcePrize(const gamedata::SpinPrizeDefinition& prize) {
    std::string type = prize.type.value_or("");
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return type == "RESOURCES";
}

}  // namespace

core::json::Json GrantPrizes(RouteContext& context,
                             const std::vector<gamedata::SpinPrizeDefinition>& prizes) {
    core::json::Json granted = core::json::Json::array();
    for (const auto& prize : prizes) {
        if (prize.json && prize.value > 0) {
            if (IsResourcePrize(prize))
                AddResource(context, context.userId, *prize.json, prize.value);
            else
                GrantCardFragments(context, context.userId, *prize.json, prize.value);
        }
        granted.push_back(protocol::ToJson(prize));
    }
    return granted;
}

}  // namespace server::routes
