#pragma once

#include <memory>
#include <optional>

#include "modules/cards/CardPackOpeningResult.h"
#include "platform/routines/Routine.h"

namespace modules::cards {

// A card-pack opening to await: `co_await std::move(opening.routine)` inside a routine, then read
// `*opening.result`, which is set once the routine has ended.
struct CardPackOpening {
    platform::Routine routine;
    std::shared_ptr<std::optional<CardPackOpeningResult>> result;
};

}  // namespace modules::cards
