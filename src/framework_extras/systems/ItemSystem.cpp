/*
 * Changes inventories and items locally and then tells the server. An operation looks up its
 * models, refuses with a code, creates the call object, changes the models and sends the call, in
 * that order, so a refusal leaves inventories as they were. Reply handlers capture services and
 * ids by value and not the ItemSystem, so a late reply does not need it alive. After a move, swap
 * or removal the handler compares the dynamic model with the expected slots, while improving and
 * crafting report through the caller's callback. A missing service leads to a refusal, a default
 * value or a skipped step.
 */
#include "framework_extras/systems/ItemSystem.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <utility>
#include <vector>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/SyncErrorEvent.h"
#include "core/time/RandomIdGenerator.h"
#include "data/account/UserController.h"
#include "data/calls/templates/CallCraftItem.h"
#include "data/calls/templates/CallImproveItem.h"
#include "data/calls/templates/CallMove.h"
#include "data/calls/templates/CallRemove.h"
#include "data/calls/templates/CallSwap.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {

using data::errors::ErrorCodes;
using data::records::templates::ItemDynamicModel;
using data::records::templates::ItemStaticModel;
namespace calls = data::calls::templates;

namespace {

// Improving and crafting are closed to a template without materials or whose first material names "none".
bool CraftingClosed(const ItemStaticModel& itemTemplate) {
    // A false result also promises that the material list is set and not empty. CheckMaterials and
    // ConsumeMaterials dereference the list without testing it, so this check has to come before
    // them.
    const auto& materials = itemTemplate.crafting_materials;
    if (!materials || materials->empty()) return true;
    std::string first = materials->front();
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // This is a substring search on the lowercased copy, so "None" closes crafting and so would
    // "item_none_1". Later materials are not looked at.
    return first.find("none") != std::string::npos;
}

// Amounts are matched to materials by index. A missing or shorter list gives 0: with materials {A,
// B} and amounts {3}, B must be present, but none of it is used up.
int AmountAt(const ItemStaticModel& itemTemplate, std::size_t index) {
    const auto& amounts = itemTemplate.crafting_amount;
    return amounts && index < amounts->size() ? (*amounts)[index] : 0;
}

// CategoriesAllowed has one entry for each slot, so its size is the slot count: 4 entries allow
// slots 0 to 3, and an empty list allows none.
bool InSlotRange(const ItemSystem::Inventory& inventory, int slot) {
    return slot >= 0 && slot < static_cast<int>(inventory.CategoriesAllowed.size());
}

// Reads the id from the slot record without going through an item object. Missing inventory data
// and an empty id both come back as "no item".
std::optional<std::string> ItemIdAt(const ItemSystem::Inventory& inventory, int slot) {
    if (!inventory.Data) return std::nullopt;
    const std::string& id = inventory.Data->GetSlotByPosition(slot).itemId;
    return id.empty() ? std::nullopt : std::optional<std::string>(id);
}

// Whether the recorded slot holds exactly `expected` (none: the slot is empty).
bool SlotHolds(const data::records::templates::InventoryDynamicModel& record, int slot,
               const std::optional<std::string>& expected) {
    const std::string& id = record.GetSlotByPosition(slot).itemId;
    return expected ? id == *expected : id.empty();
}

// A free function that takes the bus, so reply handlers can use their captured copy without
// capturing `this`. Without a bus the error goes unreported.
void NotifySyncError(const std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber>& bus,
                     int errorCode) {
    if (bus) bus->Notify(core::messaging::SyncErrorEvent(errorCode));
}

}  // namespace

// Each instance gets its own seed; the generator feeds the ids drawn in CreateNewItem.
ItemSystem::ItemSystem() : random_(std::random_device{}()) {}

ItemSystem::ItemSystem(Services services) : services_(std::move(services)), random_(std::random_device{}()) {}

// Replaces every service, including those given to the constructor. The methods test a service
// before using it, so a partly filled container is workable: without a call factory, for example,
// operations that pass their checks return ResultCallError.
void ItemSystem::Inject(platform::DiContainer& container) {
    services_.gameStaticModel = container.TryResolve<data::gamedata::IGameStaticModel>();
    services_.gameDynamicModel = container.TryResolve<data::gamedata::IGameDynamicModel>();
    services_.itemWarehouse = container.TryResolve<data::gamedata::IWarehouse<Item>>();
    services_.inventoryWarehouse = container.TryResolve<data::gamedata::IWarehouse<Inventory>>();
    services_.messageBus = container.TryResolve<core::messaging::IMessageBusGlobalSubscriber>();
    services_.serverTime = container.TryResolve<data::server::ServerTimeController>();
    services_.callFactory = container.TryResolve<data::server::CallFactory>();
    services_.itemFactory = container.TryResolve<Item::Factory>();
    services_.userController = container.TryResolve<data::account::UserController>();
}

// A null result covers both a missing warehouse and an id it cannot find; Move, Swap and Remove
// turn it into InventoryInvalidInstanceId.
std::shared_ptr<ItemSystem::Inventory> ItemSystem::FindInventory(const std::string& id) const {
    return services_.inventoryWarehouse ? services_.inventoryWarehouse->Find(std::optional<std::string>(id))
                                        : nullptr;
}

// Without a server clock the calls are still sent, stamped with 0.
int ItemSystem::ServerTimestamp() const {
    return services_.serverTime ? services_.serverTime->GetServerTimestamp() : 0;
}

void ItemSystem::SendSyncErrorEvent(int errorCode) { NotifySyncError(services_.messageBus, errorCode); }

// Both branches exchange the contents of the two slots. What differs is the call: Swap names one
// inventory, Move names two.
int ItemSystem::MoveOrSwap(const std::string& sourceInventoryId, int sourceSlotId,
                           const std::string& targetInventoryId, int targetSlotId) {
    if (sourceInventoryId == targetInventoryId) return Swap(sourceInventoryId, sourceSlotId, targetSlotId);
    return Move(sourceInventoryId, sourceSlotId, targetInventoryId, targetSlotId);
}

// The slots are written as the server writes them. Stacking the moved item onto an item of its template
// in the receiving inventory as well would count its quantity twice until the reply.
int ItemSystem::Move(const std::string& sourceInventoryId, int sourceSlotId,
                     const std::string& targetInventoryId, int targetSlotId) {
    const auto source = FindInventory(sourceInventoryId);
    const auto target = FindInventory(targetInventoryId);
    if (!source || !target || !source->Data || !target->Data) return ErrorCodes::InventoryInvalidInstanceId;
    if (!InSlotRange(*source, sourceSlotId) || !InSlotRange(*target, targetSlotId)) {
        return ErrorCodes::InventoryInvalidSlot;
    }
    const auto sourceItem = source->GetItemBySlotPosition(sourceSlotId);
    // Only the source slot has to hold an item. The target may be empty, and then the exchange
    // becomes a plain move.
    if (!sourceItem) return ErrorCodes::InventoryInvalidSlot;
    if (sourceItem->Quantity() <= 0) return ErrorCodes::ItemsNoQuantity;
    const auto call = services_.callFactory ? services_.callFactory->Create<calls::CallMove>() : nullptr;
    if (!call) return ErrorCodes::ResultCallError;

    const auto targetItem = target->GetItemBySlotPosition(targetSlotId);
    // Both ids are taken before either slot is written, because each write needs the other slot's
    // old content. If the source slot holds "a" and the target slot "b", the source gets "b" and
    // the target "a"; with an empty target the source slot gets no id and is cleared.
    const std::optional<std::string> sourceItemId = sourceItem->Id();
    const std::optional<std::string> targetItemId =
        targetItem ? std::optional<std::string>(targetItem->Id()) : std::nullopt;
    source->SetOrRemoveSlot(sourceSlotId, targetItemId);
    target->SetOrRemoveSlot(targetSlotId, sourceItemId);

    call->SetTime(ServerTimestamp());
    call->SetSourceInventoryId(sourceInventoryId);
    call->SetSoruceSlotID(std::to_string(sourceSlotId));
    call->SetTargetInventoryId(targetInventoryId);
    call->SetTargetSlotId(std::to_string(targetSlotId));
    call->Call(
        [bus = services_.messageBus, dynamicModel = services_.gameDynamicModel, sourceInventoryId,
         targetInventoryId, sourceSlotId, targetSlotId, sourceItemId,
         targetItemId](data::server::CallBase& base) {
            // The records are fetched by id when the reply runs, so the comparison sees the player
            // state of that moment and not the one at sending. A missing model or record counts as
            // a mismatch.
            const auto sourceRecord = dynamicModel ? dynamicModel->GetInventory(sourceInventoryId) : nullptr;
            const auto targetRecord = dynamicModel ? dynamicModel->GetInventory(targetInventoryId) : nullptr;
            // The slots must show the exchange as it was made locally: the source slot holds the
            // former target id, or is empty if there was none, and the target slot holds the moved
            // item.
            const bool valid = sourceRecord && targetRecord &&
                               SlotHolds(*sourceRecord, sourceSlotId, targetItemId) &&
                               SlotHolds(*targetRecord, targetSlotId, sourceItemId);
            // The call itself succeeded here, so the event passes on the code found on the call,
            // not one made for a mismatch.
            if (!valid) NotifySyncError(bus, base.errorCode);
        },
        [bus = services_.messageBus](data::server::CallBase& base) { NotifySyncError(bus, base.errorCode); });
    // ItemsNone means the change was made locally and the call was handed over. It says nothing
    // about the server's answer, which arrives through the handlers above.
    return ErrorCodes::ItemsNone;
}

// Equal source and target slots are not refused: the same id is written back twice and the call is
// still sent.
int ItemSystem::Swap(const std::string& inventoryId, int sourceSlotId, int targetSlotId) {
    const auto inventory = FindInventory(inventoryId);
    if (!inventory || !inventory->Data) return ErrorCodes::InventoryInvalidInstanceId;
    if (!InSlotRange(*inventory, sourceSlotId) || !InSlotRange(*inventory, targetSlotId)) {
        return ErrorCodes::InventoryInvalidSlot;
    }
    const auto sourceItem = inventory->GetItemBySlotPosition(sourceSlotId);
    if (!sourceItem) return ErrorCodes::InventoryInvalidSlot;
    if (sourceItem->Quantity() <= 0) return ErrorCodes::ItemsNoQuantity;
    const auto call = services_.callFactory ? services_.callFactory->Create<calls::CallSwap>() : nullptr;
    if (!call) return ErrorCodes::ResultCallError;

    const std::optional<std::string> sourceItemId = sourceItem->Id();
    // Read before the writes below, since the first of them overwrites the source slot with this
    // id and the second overwrites the target slot.
    const std::optional<std::string> targetItemId = ItemIdAt(*inventory, targetSlotId);
    inventory->SetOrRemoveSlot(sourceSlotId, targetItemId);
    inventory->SetOrRemoveSlot(targetSlotId, sourceItemId);

    call->SetTime(ServerTimestamp());
    call->SetSourceInventoryId(inventoryId);
    call->SetSourceSlotId(std::to_string(sourceSlotId));
    call->SetTargetSlotId(std::to_string(targetSlotId));
    call->Call(
        [bus = services_.messageBus, dynamicModel = services_.gameDynamicModel, inventoryId, sourceSlotId,
         targetSlotId, sourceItemId, targetItemId](data::server::CallBase& base) {
            const auto record = dynamicModel ? dynamicModel->GetInventory(inventoryId) : nullptr;
            // The same crosswise check as in Move, but both slots belong to a single record.
            const bool valid = record && SlotHolds(*record, sourceSlotId, targetItemId) &&
                               SlotHolds(*record, targetSlotId, sourceItemId);
            if (!valid) NotifySyncError(bus, base.errorCode);
        },
        [bus = services_.messageBus](data::server::CallBase& base) { NotifySyncError(bus, base.errorCode); });
    return ErrorCodes::ItemsNone;
}

int ItemSystem::Remove(const std::string& inventoryId, int slotId, int quantity) {
    const auto inventory = FindInventory(inventoryId);
    if (!inventory || !inventory->Data) return ErrorCodes::InventoryInvalidInstanceId;
    if (!InSlotRange(*inventory, slotId)) return ErrorCodes::InventoryInvalidSlot;
    const auto item = inventory->GetItemBySlotPosition(slotId);
    if (!item) return ErrorCodes::InventoryInvalidSlot;
    // The two limits together keep the remainder at 0 or more. With 5 held, 1 to 5 are accepted,
    // while 0 and 6 are refused.
    if (quantity < 1 || item->Quantity() < quantity) return ErrorCodes::ItemsNoQuantity;
    const auto call = services_.callFactory ? services_.callFactory->Create<calls::CallRemove>() : nullptr;
    if (!call) return ErrorCodes::ResultCallError;

    // The call names the item by this id and carries no slot; slotId serves only the local change
    // and the check of the reply.
    const std::string itemId = item->Id();
    // A remainder of 0 doubles as the sign for an emptied slot. Removing 5 of 5 clears the slot
    // and the reply must show it empty; removing 2 of 5 leaves 3, and the reply must show the same
    // item with quantity 3.
    int quantityLeft = 0;
    if (quantity == item->Quantity()) {
        inventory->RemoveSlot(slotId);
    } else {
        item->SetQuantity(item->Quantity() - quantity);
        quantityLeft = item->Quantity();
    }

    call->SetTime(ServerTimestamp());
    call->SetSourceInventoryId(inventoryId);
    call->SetItemId(itemId);
    call->SetQuantity(quantity);
    call->Call(
        [bus = services_.messageBus, dynamicModel = services_.gameDynamicModel, inventoryId, slotId, itemId,
         quantityLeft](data::server::CallBase& base) {
            const auto record = dynamicModel ? dynamicModel->GetInventory(inventoryId) : nullptr;
            bool valid = record != nullptr;
            if (valid && quantityLeft == 0) {
                valid = SlotHolds(*record, slotId, std::nullopt);
            } else if (valid) {
                // dynamicModel needs no test of its own here: `valid` is still true only if a
                // record was obtained through it.
                const auto itemRecord = dynamicModel->GetItem(itemId);
                valid =
                    SlotHolds(*record, slotId, itemId) && itemRecord && itemRecord->quantity == quantityLeft;
            }
            if (!valid) NotifySyncError(bus, base.errorCode);
        },
        [bus = services_.messageBus](data::server::CallBase& base) { NotifySyncError(bus, base.errorCode); });
    return ErrorCodes::ItemsNone;
}

// Requires a template that CraftingClosed has let through, since the material list is dereferenced
// at once. Nothing is changed; the first material that is absent or too scarce decides the code.
int ItemSystem::CheckMaterials(const ItemStaticModel& itemTemplate,
                               const Inventory& resourcesInventory) const {
    const auto& materials = *itemTemplate.crafting_materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto material = resourcesInventory.GetitemByTemplate(materials[i]);
        // Presence is tested before the amount, so a material whose amount is 0 must still be in
        // the inventory.
        if (!material) return ErrorCodes::ItemsSourceItemNotFound;
        if (material->Quantity() < AmountAt(itemTemplate, i))
            return ErrorCodes::ItemsCraftingInsufficientItems;
    }
    return ErrorCodes::ItemsNone;
}

// Walks the same indexes as CheckMaterials, which has to succeed first because this method refuses
// nothing. Improving passes false, so a used-up material stays in its slot with quantity 0;
// crafting passes true, so it is taken out.
void ItemSystem::ConsumeMaterials(const ItemStaticModel& itemTemplate, Inventory& resourcesInventory,
                                  bool dropEmptied) const {
    const auto& materials = *itemTemplate.crafting_materials;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto material = resourcesInventory.GetitemByTemplate(materials[i]);
        if (!material) continue;
        material->SetQuantity(material->Quantity() - AmountAt(itemTemplate, i));
        if (dropEmptied && material->Quantity() == 0) resourcesInventory.Remove(material);
    }
}

// Works only on an item registered in the item warehouse. Materials are the whole price here:
// unlike crafting, no currency is looked at.
int ItemSystem::ImproveItem(const std::string& itemId, const std::shared_ptr<Inventory>& resourcesInventory,
                            OnFinish callback) {
    const auto item =
        services_.itemWarehouse ? services_.itemWarehouse->Find(std::optional<std::string>(itemId)) : nullptr;
    if (!item) return ErrorCodes::ItemsInvalidInstanceId;
    if (!item->Template || CraftingClosed(*item->Template)) return ErrorCodes::ItemsInvalidOperation;
    if (!resourcesInventory) return ErrorCodes::ItemsSourceItemNotFound;
    if (const int refusal = CheckMaterials(*item->Template, *resourcesInventory);
        refusal != ErrorCodes::ItemsNone) {
        return refusal;
    }
    const auto call =
        services_.callFactory ? services_.callFactory->Create<calls::CallImproveItem>() : nullptr;
    if (!call) return ErrorCodes::ResultCallError;

    // Materials and level change before the server answers. The failure handler does not restore
    // them; it tells the caller and raises the sync error.
    ConsumeMaterials(*item->Template, *resourcesInventory, false);
    item->LevelUp();

    call->SetTime(ServerTimestamp());
    call->SetDynamicItemId(itemId);
    call->Call(
        [callback](data::server::CallBase&) {
            if (callback) callback(true);
        },
        [bus = services_.messageBus, callback](data::server::CallBase& base) {
            // The caller hears of the failure before the bus does. doCraftItem notifies in the
            // opposite order, which matters to code that listens to both.
            if (callback) callback(false);
            NotifySyncError(bus, base.errorCode);
        });
    return ErrorCodes::ItemsNone;
}

// Only the two ids are passed on, not the object. If the warehouse has no item under this id,
// doCraftItem goes by the template id and ends up with a newly created item.
int ItemSystem::CraftItem(const std::shared_ptr<Item>& item,
                          const std::shared_ptr<Inventory>& resourcesInventory, OnFinish onFinish,
                          int quantity) {
    if (!item) return ErrorCodes::ItemsInvalidInstanceId;
    return doCraftItem(item->Id(), item->TemplateId(), resourcesInventory, std::move(onFinish), quantity);
}

int ItemSystem::CraftItem(const std::string& templateId, const std::shared_ptr<Inventory>& resourcesInventory,
                          OnFinish onFinish, int quantity) {
    // An item of this template already in the resources inventory lends its id, so the craft
    // applies to that item and not to a new one. A null inventory passes through here and is
    // refused in doCraftItem.
    const auto existing = resourcesInventory ? resourcesInventory->GetitemByTemplate(templateId) : nullptr;
    const std::optional<std::string> itemId =
        existing ? std::optional<std::string>(existing->Id()) : std::nullopt;
    return doCraftItem(itemId, templateId, resourcesInventory, std::move(onFinish), quantity);
}

// The checks read the template alone, so a refused craft leaves no new item behind.
int ItemSystem::doCraftItem(const std::optional<std::string>& itemId, const std::string& templateId,
                            const std::shared_ptr<Inventory>& resourcesInventory, OnFinish onFinish,
                            int quantity) {
    const auto registered =
        itemId && services_.itemWarehouse ? services_.itemWarehouse->Find(itemId) : nullptr;
    // A registered item brings its own template, and the static model is asked only when there is
    // no such item. A registered item without a template is therefore refused, even if the static
    // model knows templateId.
    const auto itemTemplate =
        registered ? registered->Template
                   : (services_.gameStaticModel ? services_.gameStaticModel->GetItem(templateId) : nullptr);
    if (!itemTemplate) return ErrorCodes::ItemsInvalidTemplateId;
    const std::string currency = itemTemplate->crafting_currency.value_or("");
    // Without a user controller the balance counts as 0: a template that costs 50 is refused, one
    // that costs 0 goes on to the next check.
    const int owned = services_.userController ? services_.userController->GetResourceAmount(currency) : 0;
    if (owned < itemTemplate->crafting_cost) return ErrorCodes::ItemsCraftingNotEnoughResources;
    if (CraftingClosed(*itemTemplate)) return ErrorCodes::ItemsInvalidOperation;
    if (!resourcesInventory) return ErrorCodes::ItemsSourceItemNotFound;
    if (const int refusal = CheckMaterials(*itemTemplate, *resourcesInventory);
        refusal != ErrorCodes::ItemsNone) {
        return refusal;
    }
    // The call is created before the item instance because FinItemValidInstance may register a new
    // item. In the other order, a missing call factory would leave that item behind.
    const auto call = services_.callFactory ? services_.callFactory->Create<calls::CallCraftItem>() : nullptr;
    if (!call) return ErrorCodes::ResultCallError;
    const auto instance = FinItemValidInstance(itemId, templateId, registered);
    if (!instance) return ErrorCodes::ItemsInvalidTemplateId;

    // The price is charged as a negative addition: a cost of 50 adds -50.
    if (services_.userController)
        services_.userController->AddResourceAmount(currency, -itemTemplate->crafting_cost);
    // Materials are consumed before the crafted item is stored, so a slot freed by a used-up
    // material is already free when CanStoreItem looks for room.
    ConsumeMaterials(*itemTemplate, *resourcesInventory, true);
    if (resourcesInventory->CanStoreItem(instance)) resourcesInventory->AddItem(instance);

    call->SetTime(ServerTimestamp());
    // The ids come from the instance and not from the parameters, because a new item received its
    // id only a moment ago and the server must learn that one.
    call->SetStaticItemId(instance->TemplateId());
    call->SetDynamicId(instance->Id());
    call->SetTargetInventory(resourcesInventory->Id());
    call->SetQuantity(quantity);
    call->Call(
        [onFinish](data::server::CallBase&) {
            if (onFinish) onFinish(true);
        },
        [bus = services_.messageBus, onFinish](data::server::CallBase& base) {
            NotifySyncError(bus, base.errorCode);
            if (onFinish) onFinish(false);
        });
    return ErrorCodes::ItemsNone;
}

std::shared_ptr<ItemSystem::Item> ItemSystem::FinItemValidInstance(const std::optional<std::string>& itemId,
                                                                   const std::string& templateId,
                                                                   std::shared_ptr<Item> item) {
    // The warehouse is asked first even though doCraftItem has already looked there, since this
    // method is public and can be called with an id alone.
    if (itemId && services_.itemWarehouse) {
        if (auto registered = services_.itemWarehouse->Find(itemId)) return registered;
    }
    if (item) return item;
    auto created = CreateNewItem(templateId);
    if (!created) return nullptr;
    // Only a created item is written to the stores. Record and item go in under the same id, so
    // the dynamic model and the warehouse can both find it afterwards.
    if (services_.gameDynamicModel) services_.gameDynamicModel->SetItem(created->Id(), created->Data);
    if (services_.itemWarehouse) services_.itemWarehouse->Register(created->Id(), created);
    return created;
}

std::shared_ptr<ItemSystem::Item> ItemSystem::CreateNewItem(const std::string& templateId) {
    // The time is read once and shared by all attempts, so a repeated draw differs only through
    // the advancing random_.
    const platform::DateTime now =
        services_.serverTime ? services_.serverTime->GetServerTime() : platform::DateTime::UnixEpoch();
    std::string id = core::RandomIdGenerator::GenerateNewId(now, random_);
    // Draws again until the player state has no item under the id. Without a dynamic model the
    // first id is taken.
    while (services_.gameDynamicModel && services_.gameDynamicModel->GetItem(id)) {
        id = core::RandomIdGenerator::GenerateNewId(now, random_);
    }
    auto record = std::make_shared<ItemDynamicModel>();
    record->id = id;
    record->templateId = templateId;
    // Both optional containers are created empty, so a new record has them present and not merely
    // unset.
    if (!record->stats_modified) record->stats_modified.emplace();
    if (!record->stats_modified_values) record->stats_modified_values.emplace();
    // A template that is not found is passed on as null and not refused here; on the crafting path
    // doCraftItem has already turned unknown templates away.
    const auto itemTemplate =
        services_.gameStaticModel ? services_.gameStaticModel->GetItem(templateId) : nullptr;
    auto item = services_.itemFactory ? services_.itemFactory->Create(itemTemplate, record)
                                      : std::make_shared<Item>(itemTemplate, record);
    if (!item) return nullptr;
    // Init runs for both ways of building the item. The quantity is set after it, so the item ends
    // with 1 whatever Init does to that value.
    item->Init(itemTemplate, record);
    item->SetQuantity(1);
    return item;
}

}  // namespace framework_extras::systems
