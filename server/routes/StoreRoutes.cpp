/*
 * Answers the calls that buy products, take offers, launch spins, spend premium currency and claim
 * booster gems. Handlers with parameters read them into a small request struct, look up what is
 * named in the document's tables where there is one, and refuse with an error code before anything
 * is granted. Receipts go through RedeemReceipt, while offers, spins and premium use are charged
 * with Pay. UserDroneKill and UserDroneClaim form a pair over the user's pending gems: the first
 * sets them, the second pays them out and clears them.
 */
#include <optional>
#include <string>
#include <utility>

#include "data/errors/ErrorCodes.h"
#include "server/protocol/RecordJson.h"
#include "server/routes/Accounts.h"
#include "server/routes/Cards.h"
#include "server/routes/Prices.h"
#include "server/routes/Routes.h"
#include "server/routes/StorePurchase.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

// The members are optional so that a missing one can be told from an empty one. BuyInApp passes
// `inApp` through Required but reads a missing receipt as empty text, which RedeemReceipt refuses
// with its own code.
struct InAppRequest {
    std::optional<std::string> inApp;
    std::optional<std::string> receipt;

    template <class V>
    void Describe(V& v) {
        v("inApp", inApp);
        v("receipt", receipt);
    }
};

struct TestTidRequest {
    std::optional<std::string> tid;

    template <class V>
    void Describe(V& v) {
        v("tid", tid);
    }
};

struct InGameRequest {
    std::optional<std::string> inGame;

    template <class V>
    void Describe(V& v) {
        v("inGame", inGame);
    }
};

struct SpinRequest {
    std::optional<std::string> spin;

    template <class V>
    void Describe(V& v) {
        v("spin", spin);
    }
};

struct UsePremiumRequest {
    std::optional<int> amount;

    template <class V>
    void Describe(V& v) {
        v("amount", amount);
    }
};

// The pointer refers to the entry inside the table, not to a copy, so it must not outlive the
// table. Null means the id is unknown.
template <class Table>
const typename Table::mapped_type* Find(const Table& table, const std::string& id) {
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

Reply BuyInApp(RouteContext& context) {
    const auto request = context.Read<InAppRequest>();
    std::string tid;
    // A reply held here is a refusal and is passed on as it is; none means the product was granted
    // and `tid` is set.
    if (auto refused =
            RedeemReceipt(context, Required(request.inApp, "inApp"), request.receipt.value_or(""), tid))
        return std::move(*refused);
    auto members = PurchaseMembers(context);
    members["tid"] = tid;
    return Reply::Ok(std::move(members));
}

Reply BuyTest(RouteContext& context) {
    const auto request = context.Read<TestTidRequest>();
    core::json::Json members = core::json::Json::object();
    // The lookup takes both user and transaction, so a purchase made by another account answers
    // false, although RedeemReceipt would still refuse that transaction for everyone.
    members["v"] = context.store.HasPurchase(context.userId, Required(request.tid, "tid"));
    return Reply::Ok(std::move(members));
}

Reply BuyInGame(RouteContext& context) {
    const auto request = context.Read<InGameRequest>();
    const auto* offer = Find(context.document.Tables().inGames, Required(request.inGame, "inGame"));
    if (!offer) return Reply::Refused(ErrorCodes::InGameNotFound);
    // Payment comes before the grant: when Pay fails, the call ends with nothing given.
    if (!Pay(context, offer->resource, offer->amount))
        return Reply::Refused(ErrorCodes::InGameInsufficientResources);
    GrantResource(context, offer->result_resource, offer->amount_result);
    return Reply::Ok(PurchaseMembers(context));
}

Reply SpinLaunch(RouteContext& context) {
    const auto request = context.Read<SpinRequest>();
    const auto* spin = Find(context.document.Tables().spins, Required(request.spin, "spin"));
    if (!spin) return Reply::Refused(ErrorCodes::SpinNotFound);
    if (!spin->active) return Reply::Refused(ErrorCodes::SpinNotActive);
    // The start is included and the end is not. With a start of 100 and an end of 200, a spin at
    // 100 or 199 is accepted and one at 200 is refused.
    if (context.now < spin->start_date || context.now >= spin->end_date) {
        return Reply::Refused(ErrorCodes::SpinInvalidDate);
    }
    if (!Pay(context, spin->resource, spin->amount))
        return Reply::Refused(ErrorCodes::SpinNotEnoughResources);
    auto members = PurchaseMembers(context);
    // Every prize of the spin is given; a prize naming a card adds that card's fragments.
    for (const auto& prize : spin->prizes.value_or(std::vector<gamedata::SpinPrizeDefinition>())) {
        // A prize without `json` adds no fragments but is still listed in the reply.
        if (prize.json) GrantCardFragments(context, context.userId, *prize.json, prize.value);
        members["prizes"].push_back(protocol::ToJson(prize));
    }
    // The cards are written after the loop so that they include the fragments just granted.
    WriteCards(context, context.userId, members["dynamicData"]);
    return Reply::Ok(std::move(members));
}

Reply UserUsePremium(RouteContext& context) {
    const auto request = context.Read<UsePremiumRequest>();
    // A missing, zero or negative amount stops here, so Pay is only asked for a positive price.
    if (!request.amount || *request.amount <= 0) return Reply::Refused(ErrorCodes::BadParameters);
    const auto premium = context.document.PremiumResourceId();
    if (!premium) return Reply::Refused(ErrorCodes::UserResourcePremiumNotFound);
    if (!Pay(context, premium, *request.amount))
        return Reply::Refused(ErrorCodes::InGameInsufficientResources);
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    return Reply::Ok(std::move(members));
}

Reply UserDroneKill(RouteContext& context) {
    const int gems = context.settings.videoBoosterGems;
    // The pending amount is set, not added to: with 5 gems configured, three calls in a row still
    // leave 5 to claim.
    context.store.SetPendingGems(context.userId, gems);
    core::json::Json members = core::json::Json::object();
    members["prizeGems"] = gems;
    return Reply::Ok(std::move(members));
}

Reply UserDroneClaim(RouteContext& context) {
    const auto user = context.store.FindUser(context.userId);
    // This also turns down a second claim, since the first one leaves the pending amount at 0.
    if (!user || user->pendingGems <= 0) return Reply::Refused(ErrorCodes::BadParameters);
    const auto premium = context.document.PremiumResourceId();
    // Returning here leaves the pending gems in place, so they can still be claimed once the
    // document names a premium resource.
    if (!premium) return Reply::Refused(ErrorCodes::UserResourcePremiumNotFound);
    AddResource(context, context.userId, *premium, user->pendingGems);
    context.store.SetPendingGems(context.userId, 0);
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
