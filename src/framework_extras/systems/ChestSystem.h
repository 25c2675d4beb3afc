#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/gamedata/IWarehouse.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/records/templates/ChestDynamicModel.h"
#include "data/records/templates/ChestModel.h"
#include "platform/values/TimeSpan.h"

namespace data::gamedata {
class IGameDynamicModel;
}
namespace data::server {
class CallBase;
class CallFactory;
class ServerTimeController;
}  // namespace data::server
namespace platform {
class DiContainer;
}
namespace framework_extras::buildings {
class BuildingsController;
}

namespace framework_extras::systems {

// The template game's timed chests. Every operation checks the chest locally, sends one call and changes
// the player state only when the call succeeds; outcomes reach the caller through the callbacks alone. A
// chest whose call awaits its reply refuses further operations with ChestsInvalidState; a call that ends
// without an answer frees the chest again with a log line.
class ChestSystem {
  public:
    using OnChestStartOpenSuccess = std::function<void()>;
    using OnChestSuccess = std::function<void(const std::vector<data::records::gacha::GachaPrizesModel>&)>;
    using OnChestError = std::function<void(int errorCode)>;
    using ChestRecord = data::records::templates::ChestDynamicModel;
    using ChestModel = data::records::templates::ChestModel;

    ChestSystem() = default;
    ChestSystem(std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel,
                std::shared_ptr<data::server::ServerTimeController> serverTime,
                std::shared_ptr<buildings::BuildingsController> buildingsController,
                std::shared_ptr<data::server::CallFactory> callFactory,
                std::shared_ptr<data::gamedata::IWarehouse<ChestModel>> chestWarehouse);

    void Inject(platform::DiContainer& container);

    void StartOpen(const std::string& chestId, OnChestStartOpenSuccess successCallback,
                   OnChestError errorCallback);
    void OpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                       OnChestSuccess successCallback, OnChestError errorCallback);
    void FinishOpen(const std::string& chestId, const std::string& chestInventoryIndex,
                    OnChestSuccess successCallback, OnChestError errorCallback);
    void FinishOpenFree(const std::string& chestId, OnChestSuccess successCallback,
                        OnChestError errorCallback);
    void FinishOpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                             OnChestSuccess successCallback, OnChestError errorCallback);

    // Negative once the finish time has passed.
    [[nodiscard]] platform::TimeSpan GetOpenTimeLeft(const ChestRecord& chest) const;
    // The template's opening time for a chest that is not opening.
    [[nodiscard]] platform::TimeSpan GetOpenTimeLeft(const ChestModel& chest) const;
    [[nodiscard]] int GetOpenInstantlyPriceQuantity(const ChestRecord& chest,
                                                    platform::TimeSpan& timeLeft) const;
    [[nodiscard]] int GetOpenInstantlyPriceQuantity(const ChestModel& chest,
                                                    platform::TimeSpan& timeLeft) const;
    [[nodiscard]] std::string GetOpenInstantlyPriceResource() const;

    // Whether a call for the chest awaits its reply.
    [[nodiscard]] bool IsPending(const std::string& chestId) const;

  private:
    struct FoundChest {
        std::shared_ptr<ChestRecord> record;
        std::shared_ptr<ChestModel> model;  // none for a free chest
        bool isFree = false;
    };
    struct PendingRemoval {
        std::string chestId;
        std::string chestInventoryIndex;
        bool isFreeChest = false;
    };
    template <class Call>
    void SendWithPrizes(const std::string& chestId, PendingRemoval removal, OnChestSuccess successCallback,
                        OnChestError errorCallback);

    [[nodiscard]] FoundChest GetChest(const std::string& chestId) const;
    // The code refusing an operation on the chest, or 0.
    [[nodiscard]] int RefusalOf(const FoundChest& chest, const std::string& chestId,
                                bool mustBeOpening) const;
    [[nodiscard]] int PriceOf(platform::TimeSpan timeLeft) const;
    [[nodiscard]] bool ValidateResources(platform::TimeSpan timeLeft) const;
    [[nodiscard]] int ServerTimestamp() const;

    std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel_;
    std::shared_ptr<data::server::ServerTimeController> serverTime_;
    std::shared_ptr<buildings::BuildingsController> buildingsController_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<data::gamedata::IWarehouse<ChestModel>> chestWarehouse_;
    // Shared with the reply handlers, which may outlive the system.
    std::shared_ptr<std::set<std::string>> pending_ = std::make_shared<std::set<std::string>>();
};

}  // namespace framework_extras::systems
