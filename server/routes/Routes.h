#pragma once

#include "server/protocol/Reply.h"
#include "server/routes/RouteContext.h"

// One handler per route the client sends. Each runs inside the request's transaction: a reply that is
// not a success rolls back whatever the handler wrote.
namespace server::routes {

// Account (AccountRoutes.cpp).
protocol::Reply UserRegister(RouteContext& context);
protocol::Reply UserLogin(RouteContext& context);
protocol::Reply GameDataRefresh(RouteContext& context);
protocol::Reply UserUpdateToken(RouteContext& context);
protocol::Reply UserResolveAttribution(RouteContext& context);
protocol::Reply UserCheckLink(RouteContext& context);
protocol::Reply UserUpdateLink(RouteContext& context);

// Saves (SaveRoutes.cpp).
protocol::Reply SaveSaveData(RouteContext& context);
protocol::Reply SaveLoadData(RouteContext& context);

// Purchases, spins and premium currency (StoreRoutes.cpp).
protocol::Reply BuyInApp(RouteContext& context);
protocol::Reply BuyTest(RouteContext& context);
protocol::Reply BuyInGame(RouteContext& context);
protocol::Reply SpinLaunch(RouteContext& context);
protocol::Reply UserUsePremium(RouteContext& context);
protocol::Reply UserDroneKill(RouteContext& context);
protocol::Reply UserDroneClaim(RouteContext& context);

// Server sales (SalesRoutes.cpp).
protocol::Reply SalesRefresh(RouteContext& context);
protocol::Reply SalesPurchase(RouteContext& context);

// Quests (QuestRoutes.cpp).
protocol::Reply QuestsClaim(RouteContext& context);

}  // namespace server::routes
