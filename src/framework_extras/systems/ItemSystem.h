#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/gamedata/IWarehouse.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/Inventory.h"
#include "platform/objects/Ref.h"
#include "platform/values/Random.h"

namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::account {
class UserController;
}
namespace data::gamedata {
class IGameDynamicModel;
class IGameStaticModel;
}  // namespace data::gamedata
namespace data::server {
class CallFactory;
class ServerTimeController;
}  // namespace data::server
namespace platform {
class DiContainer;
}

namespace framework_extras::systems {

// The template game's items in inventories. Each operation checks the local models, changes them at once,
// sends one call that repeats the change and returns a result code without waiting. A failed call, or a
// move, swap or removal whose reply disagrees with the local change, raises SyncErrorEvent.
class ItemSystem {
  public:
    using Item = data::records::templates::Item;
    using Inventory = data::template_runtime::Inventory;
    using OnFinish = std::function<void(bool)>;

    struct Services {
        std::shared_ptr<data::gamedata::IGameStaticModel> gameStaticModel;
        std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel;
        std::shared_ptr<data::gamedata::IWarehouse<Item>> itemWarehouse;
        std::shared_ptr<data::gamedata::IWarehouse<Inventory>> inventoryWarehouse;
        std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus;
        std::shared_ptr<data::server::ServerTimeController> serverTime;
        std::shared_ptr<data::server::CallFactory> callFactory;
        std::shared_ptr<Item::Factory> itemFactory;  // none: items are built directly
        platform::Ref<data::account::UserController> userController;
    };

    ItemSystem();
    explicit ItemSystem(Services services);
    virtual ~ItemSystem() = default;

    void Inject(platform::DiContainer& container);

    int MoveOrSwap(const std::string& sourceInventoryId, int sourceSlotId,
                   const std::string& targetInventoryId, int targetSlotId);
    int Move(const std::string& sourceInventoryId, int sourceSlotId, const std::string& targetInventoryId,
             int targetSlotId);
    int Swap(const std::string& inventoryId, int sourceSlotId, int targetSlotId);
    int Remove(const std::string& inventoryId, int slotId, int quantity);
    int ImproveItem(const std::string& itemId, const std::shared_ptr<Inventory>& resourcesInventory,
                    OnFinish callback);
    int CraftItem(const std::shared_ptr<Item>& item, const std::shared_ptr<Inventory>& resourcesInventory,
                  OnFinish onFinish, int quantity);
    int CraftItem(const std::string& templateId, const std::shared_ptr<Inventory>& resourcesInventory,
                  OnFinish onFinish, int quantity);
    virtual int doCraftItem(const std::optional<std::string>& itemId, const std::string& templateId,
                            const std::shared_ptr<Inventory>& resourcesInventory, OnFinish onFinish,
                            int quantity);

    // The registered item of `itemId` when there is one, else `item`, else a new item of the template.
    std::shared_ptr<Item> FinItemValidInstance(const std::optional<std::string>& itemId,
                                               const std::string& templateId, std::shared_ptr<Item> item);
    // A new, unregistered item of quantity 1 under an id the player state does not hold yet.
    std::shared_ptr<Item> CreateNewItem(const std::string& templateId);
    void SendSyncErrorEvent(int errorCode);

  private:
    [[nodiscard]] std::shared_ptr<Inventory> FindInventory(const std::string& id) const;
    // ItemsNone when every material of the template is in the inventory in the amount one use consumes.
    [[nodiscard]] int CheckMaterials(const data::records::templates::ItemStaticModel& itemTemplate,
                                     const Inventory& resourcesInventory) const;
    // Lowers each material by its amount; with `dropEmptied`, a material reaching 0 leaves its slot.
    void ConsumeMaterials(const data::records::templates::ItemStaticModel& itemTemplate,
                          Inventory& resourcesInventory, bool dropEmptied) const;
    [[nodiscard]] int ServerTimestamp() const;

    Services services_;
    platform::Random random_;
};

}  // namespace framework_extras::systems
