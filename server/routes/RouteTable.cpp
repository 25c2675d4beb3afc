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
