#include "core/messaging/MessageBus.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "platform/log/Guarded.h"
#include "platform/log/TypeName.h"

namespace core::messaging {

class MessageBus::Table final : public platform::Subscription::Source {
  public:
    struct Entry {
        std::uint64_t id;
        ErasedHandler handler;
    };
    using List = std::vector<Entry>;

    std::uint64_t Add(std::type_index type, const ErasedHandler& handler) {
        const std::uint64_t id = ++lastId_;
        Slot* slot = Find(type);
        if (!slot) slot = &slots_.emplace_back(Slot{type, nullptr});
        Writable(slot->list).push_back({id, handler});
        return id;
    }

    // The last entry equal to `handler`.
    void RemoveLastEqual(std::type_index type, const ErasedHandler& handler) {
        Remove(type, [&handler](const List& list) {
            const auto last = std::find_if(list.rbegin(), list.rend(),
                                           [&handler](const Entry& e) { return e.handler == handler; });
            return last == list.rend() ? list.end() : std::next(last).base();
        });
    }

    // Ids are unique across types, so the first slot holding the id is the one.
    void Cancel(std::uint64_t id) override {
        const auto holdsId = [id](const List& list) {
            return std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
        };
        for (const Slot& slot : slots_) {
            if (holdsId(*slot.list) == slot.list->end()) continue;
            Remove(slot.type, holdsId);
            break;
        }
        if (deliveries_ > 0) endedDuringDelivery_.push_back(id);
    }

    // Brackets one delivery. An ended subscription is skipped even by the deliveries under way: it usually
    // ends with its owner, whom the handler would reach. (UnSubscribe keeps to the snapshot.)
    void BeginDelivery() { ++deliveries_; }
    void EndDelivery() {
        if (--deliveries_ == 0) endedDuringDelivery_.clear();
    }
    [[nodiscard]] bool EndedDuringDelivery(std::uint64_t id) const {
        return !endedDuringDelivery_.empty() &&
               std::find(endedDuringDelivery_.begin(), endedDuringDelivery_.end(), id) !=
                   endedDuringDelivery_.end();
    }

    // The list of `type` as it stands; null when the type has no entry.
    [[nodiscard]] std::shared_ptr<const List> Snapshot(std::type_index type) const {
        const Slot* slot = Find(type);
        return slot ? slot->list : nullptr;
    }

    [[nodiscard]] bool Contains(std::type_index type) const { return Find(type) != nullptr; }
    [[nodiscard]] std::size_t Count() const { return slots_.size(); }
    void Clear() { slots_.clear(); }

  private:
    struct Slot {
        std::type_index type;
        std::shared_ptr<List> list;  // never empty once added
    };

    // A bus carries a handful of event types: a linear search beats hashing the type's name on every
    // publish. Names are compared by address first, which settles it for every type of one binary; the
    // second pass covers a type whose type_info exists twice.
    const Slot* Find(std::type_index type) const {
        for (const Slot& slot : slots_) {
            if (slot.type.name() == type.name()) return &slot;
        }
        for (const Slot& slot : slots_) {
            if (slot.type == type) return &slot;
        }
        return nullptr;
    }
    Slot* Find(std::type_index type) { return const_cast<Slot*>(std::as_const(*this).Find(type)); }

    // The list, copied first when a delivery still holds it.
    static List& Writable(std::shared_ptr<List>& list) {
        if (!list)
            list = std::make_shared<List>();
        else if (list.use_count() > 1)
            list = std::make_shared<List>(*list);
        return *list;
    }

    template <class FindEntry>
    void Remove(std::type_index type, FindEntry findEntry) {
        Slot* slot = Find(type);
        if (!slot) return;
        const auto found = findEntry(std::as_const(*slot->list));
        if (found == slot->list->cend()) return;
        const auto index = std::distance(slot->list->cbegin(), found);
        List& list = Writable(slot->list);
        list.erase(list.begin() + index);
        if (list.empty()) slots_.erase(slots_.begin() + (slot - slots_.data()));
    }

    std::vector<Slot> slots_;
    std::uint64_t lastId_ = 0;
    int deliveries_ = 0;
    std::vector<std::uint64_t> endedDuringDelivery_;
};

MessageBus::MessageBus() : table_(std::make_shared<Table>()) {}

MessageBus::~MessageBus() = default;

platform::Subscription MessageBus::SubscribeHandler(std::type_index type, const ErasedHandler& handler) {
    if (!handler.IsValid()) return {};
    return platform::Subscription(table_, table_->Add(type, handler));
}

void MessageBus::UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) {
    table_->RemoveLastEqual(type, handler);
}

void MessageBus::NotifyHandlers(std::type_index type, const IMessageBusEvent& data) {
    // The snapshot keeps this delivery's list alive whatever the handlers subscribe, unsubscribe or dispose.
    const auto snapshot = table_->Snapshot(type);
    if (!snapshot) return;
    struct Delivery {
        Table& table;
        explicit Delivery(Table& t) : table(t) { table.BeginDelivery(); }
        ~Delivery() { table.EndDelivery(); }
    } delivery(*table_);
    for (const auto& entry : *snapshot) {
        if (table_->EndedDuringDelivery(entry.id)) continue;
        // A failing handler is logged and dropped; the others still hear the event.
        const auto kept =
            platform::Guarded([&type] { return std::string("Bus handler of ") + platform::TypeName(type); },
                              [&] { return entry.handler.Invoke(data); });
        if (!kept.value_or(false)) table_->RemoveLastEqual(type, entry.handler);
    }
}

void MessageBus::Dispose() { table_->Clear(); }

bool MessageBus::Contains(std::type_index type) const { return table_->Contains(type); }

std::size_t MessageBus::Count() const { return table_->Count(); }

void MessageBus::Clear() { table_->Clear(); }

}  // namespace core::messaging
