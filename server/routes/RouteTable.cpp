#include <array>

#include "server/routes/RouteContext.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

constexpr std::array kRoutes = {
    Route{"User/Register", false, &UserRegister},
    Route{"User/Login", false, &UserLogin},
    Route{"GameData/Refresh", true, &GameDataRefresh},
    Route{"User/UpdateToken", true, &UserUpdateToken},
    Route{"User/ResolveAttribution", true, &UserResolveAttribution},
    Route{"User/CheckLink", true, &UserCheckLink},
    Route{"User/UpdateLink", true, &UserUpdateLink},
    Route{"Save/SaveData", true, &SaveSaveData},
    Route{"Save/LoadData", true, &SaveLoadData},
    Route{"Buy/InApp", true, &BuyInApp},
    Route{"Buy/Test", true, &BuyTest},
    Route{"Buy/InGame", true, &BuyInGame},
    Route{"Spin/Launch", true, &SpinLaunch},
    Route{"Sales/Refresh", true, &SalesRefresh},
    Route{"Sales/Purchase", true, &SalesPurchase},
    Route{"User/UsePremium", true, &UserUsePremium},
    Route{"User/DroneKill", true, &UserDroneKill},
    Route{"User/DroneClaim", true, &UserDroneClaim},
    Route{"Quests/Claim", true, &QuestsClaim},
    Route{"Quests/Refresh", true, &QuestsRefresh},
    Route{"Progress/Set", true, &ProgressSet},
    Route{"BuildingService/CreateMainBuilding", true, &BuildingCreateMainBuilding},
    Route{"BuildingService/Create", true, &BuildingCreate},
    Route{"BuildingService/CreateInstantly", true, &BuildingCreateInstantly},
    Route{"BuildingService/LevelUp", true, &BuildingLevelUp},
    Route{"BuildingService/LevelUpInstantly", true, &BuildingLevelUpInstantly},
    Route{"BuildingService/CancelLevelUp", true, &BuildingCancelLevelUp},
    Route{"BuildingService/FinishLevelUp", true, &BuildingFinishLevelUp},
    Route{"BuildingService/FinishLevelUpInstantly", true, &BuildingFinishLevelUpInstantly},
    Route{"BuildingService/Produce", true, &BuildingProduce},
    Route{"BuildingService/Collect", true, &BuildingCollect},
    Route{"BuildingService/Boost", true, &BuildingBoost},
    Route{"ChestsService/StartOpen", true, &ChestsStartOpen},
    Route{"ChestsService/OpenInstantly", true, &ChestsOpenInstantly},
    Route{"ChestsService/FinishOpen", true, &ChestsFinishOpen},
    Route{"FreeChestsService/FinishOpen", true, &FreeChestsFinishOpen},
    Route{"ChestsService/FinishOpenInstantly", true, &ChestsFinishOpenInstantly},
    Route{"Clan/CreateClan", true, &ClanCreate},
    Route{"Clan/FindClan", true, &ClanFind},
    Route{"Clan/FindSuggestions", true, &ClanFindSuggestions},
    Route{"Clan/GetClanInfo", true, &ClanGetInfo},
    Route{"Clan/JoinClan", true, &ClanJoin},
    Route{"Clan/KickPlayer", true, &ClanKickPlayer},
    Route{"Clan/LeaveClan", true, &ClanLeave},
    Route{"Clan/UpdateClanVisuals", true, &ClanUpdateVisuals},
    Route{"Friends/Invite", true, &FriendsInvite},
    Route{"Friends/Accept", true, &FriendsAccept},
    Route{"Friends/Cancel", true, &FriendsCancel},
    Route{"Friends/Refresh", true, &FriendsRefresh},
    Route{"Friends/Delete", true, &FriendsDelete},
    Route{"Friends/SendGift", true, &FriendsSendGift},
    Route{"InBox/Refresh", true, &InBoxRefresh},
    Route{"InBox/Delete", true, &InBoxDelete},
    Route{"InBox/Claim", true, &InBoxClaim},
    Route{"User/RefreshRanking", true, &UserRefreshRanking},
    // Sent without a session: it names its user by id.
    Route{"CombatLog/RefreshData", false, &CombatLogRefreshData},
    // The developer tools' round trip: no session, no storage.
    Route{"echo", false, &Echo},
};

}  // namespace

const Route* FindRoute(std::string_view name) {
    for (const auto& route : kRoutes) {
        if (route.name == name) return &route;
    }
    return nullptr;
}

const std::string& Required(const std::optional<std::string>& parameter, const char* name) {
    if (!parameter) throw BadRequest(std::string("missing parameter ") + name);
    return *parameter;
}

}  // namespace server::routes
