#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/cards/CardController.h"
#include "modules/cards/CardPackOpeningResult.h"
#include "platform/routines/Task.h"

namespace modules::cards::Primary {

// The registry of cards, refreshed from the player's server-side state, and the opening of card packs.
class ICardsService {
  public:
    using Filter = std::function<bool(const CardController&)>;

    virtual ~ICardsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void RefreshCards() = 0;
    [[nodiscard]] virtual std::shared_ptr<CardController> Find(const std::string& id) const = 0;
    // The controllers the filter accepts, in registry order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<CardController>> Find(const Filter& filter) const = 0;
    // The same, among the controllers of type T.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> Find(const std::function<bool(const T&)>& filter) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& controller : Find([](const CardController&) { return true; })) {
            auto typed = std::dynamic_pointer_cast<T>(controller);
            if (typed && (!filter || filter(*typed))) found.push_back(std::move(typed));
        }
        return found;
    }
    [[nodiscard]] virtual platform::Task<CardPackOpeningResult> OpenCardsPackAsync(
        const std::string& cardPackId) = 0;
};

}  // namespace modules::cards::Primary
