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
protocol::Reply QuestsRefresh(RouteContext& context);
protocol::Reply ProgressSet(RouteContext& context);
// The stored kind of the players' progress entries, and those entries as the member "progress" of a
// reply's dynamic data.
inline constexpr const char* kProgressKind = "progress";
void WriteProgress(RouteContext& context, const std::string& userId, core::json::Json& dynamicData);

// The game template's building service (BuildingRoutes.cpp).
protocol::Reply BuildingCreateMainBuilding(RouteContext& context);
protocol::Reply BuildingCreate(RouteContext& context);
protocol::Reply BuildingCreateInstantly(RouteContext& context);
protocol::Reply BuildingLevelUp(RouteContext& context);
protocol::Reply BuildingLevelUpInstantly(RouteContext& context);
protocol::Reply BuildingCancelLevelUp(RouteContext& context);
protocol::Reply BuildingFinishLevelUp(RouteContext& context);
protocol::Reply BuildingFinishLevelUpInstantly(RouteContext& context);
protocol::Reply BuildingProduce(RouteContext& context);
protocol::Reply BuildingCollect(RouteContext& context);
protocol::Reply BuildingBoost(RouteContext& context);

// Chests (ChestRoutes.cpp).
protocol::Reply ChestsStartOpen(RouteContext& context);
protocol::Reply ChestsOpenInstantly(RouteContext& context);
protocol::Reply ChestsFinishOpen(RouteContext& context);
protocol::Reply FreeChestsFinishOpen(RouteContext& context);
protocol::Reply ChestsFinishOpenInstantly(RouteContext& context);

// Clans (ClanRoutes.cpp).
protocol::Reply ClanCreate(RouteContext& context);
protocol::Reply ClanFind(RouteContext& context);
protocol::Reply ClanFindSuggestions(RouteContext& context);
protocol::Reply ClanGetInfo(RouteContext& context);
protocol::Reply ClanJoin(RouteContext& context);
protocol::Reply ClanKickPlayer(RouteContext& context);
protocol::Reply ClanLeave(RouteContext& context);
protocol::Reply ClanUpdateVisuals(RouteContext& context);

// Friends (FriendRoutes.cpp).
protocol::Reply FriendsInvite(RouteContext& context);
protocol::Reply FriendsAccept(RouteContext& context);
protocol::Reply FriendsCancel(RouteContext& context);
protocol::Reply FriendsRefresh(RouteContext& context);
protocol::Reply FriendsDelete(RouteContext& context);
protocol::Reply FriendsSendGift(RouteContext& context);

// Inbox (InboxRoutes.cpp).
protocol::Reply InBoxRefresh(RouteContext& context);
protocol::Reply InBoxDelete(RouteContext& context);
protocol::Reply InBoxClaim(RouteContext& context);

// Ranking and combat-log refreshes (RefreshRoutes.cpp).
protocol::Reply UserRefreshRanking(RouteContext& context);
protocol::Reply CombatLogRefreshData(RouteContext& context);
// Answers the "voice" it is sent as "message".
protocol::Reply Echo(RouteContext& context);

}  // namespace server::routes
