#include <optional>
#include <string>
#include <utility>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Accounts.h"
#include "server/routes/Routes.h"
#include "server/routes/StorePurchase.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

struct SalePurchaseRequest {
    std::optional<std::string> saleId;
    std::optional<std::string> inApp;
    std::optional<std::string> receipt;

    template <class V>
    void Describe(V& v) {
        v("saleId", saleId);
        v("inApp", inApp);
        v("receipt", receipt);
    }
};

bool Running(const storage::SaleRow& sale, std::int64_t now) {
    return sale.startTime <= now && now < sale.endTime;
}

// Every sale of the document whose window runs now is assigned to the user once; a sale the user bought
// stays bought.
void AssignRunningSales(RouteContext& context) {
    for (const auto& [id, sale] : context.document.Tables().sales) {
        if (!sale.in_app || context.now < sale.start_date || context.now >= sale.end_date) continue;
        context.store.AddSale(context.userId,
                              storage::SaleRow{id, *sale.in_app, sale.start_date, sale.end_date});
    }
}

// The user's running sales not yet bought, as the server-side state's "sales" table; and whether none is.
core::json::Json SalesMembers(RouteContext& context) {
    core::json::Json sales = core::json::Json::object();
    for (const auto& sale : context.store.Sales(context.userId)) {
        if (sale.purchased || !Running(sale, context.now)) continue;
        sales[sale.saleId] = core::json::Json{{"id", sale.saleId},
                                              {"in_app", sale.inApp},
                                              {"start_time", sale.startTime},
                                              {"end_time", sale.endTime}};
    }
    core::json::Json members = core::json::Json::object();
    members["noSales"] = sales.empty();
    members["dynamicData"] = core::json::Json{{"sales", std::move(sales)}};
    return members;
}

}  // namespace

Reply SalesRefresh(RouteContext& context) {
    AssignRunningSales(context);
    auto members = SalesMembers(context);
    members["player"] = PlayerJson(context, context.userId);
    return Reply::Ok(std::move(members));
}

Reply SalesPurchase(RouteContext& context) {
    const auto request = context.Read<SalePurchaseRequest>();
    const std::string& saleId = Required(request.saleId, "saleId");
    const std::string& productId = Required(request.inApp, "inApp");
    std::optional<storage::SaleRow> held;
    for (auto& sale : context.store.Sales(context.userId)) {
        if (sale.saleId == saleId) held = std::move(sale);
    }
    // Only a running sale of this user, not bought yet, sells, and only its own product.
    if (!held || held->purchased || !Running(*held, context.now))
        return Reply::Refused(ErrorCodes::SaleNotFound);
    if (held->inApp != productId) return Reply::Refused(ErrorCodes::BadParameters);
    std::string tid;
    if (auto refused = RedeemReceipt(context, productId, request.receipt.value_or(""), tid))
        return std::move(*refused);
    context.store.SetSalePurchased(context.userId, saleId);
    auto members = PurchaseMembers(context);
    auto sales = SalesMembers(context);
    for (auto& [key, value] : sales.items()) members[key] = std::move(value);
    members["tid"] = tid;
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
