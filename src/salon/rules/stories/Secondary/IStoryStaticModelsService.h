#pragma once

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/stories/StoryStaticModel.h"

namespace salon::rules::Secondary {

class IStoryStaticModelsService {
  public:
    virtual ~IStoryStaticModelsService() = default;
    // Every story record, in the order of the game data's story table.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const StoryStaticModel>> GetStaticModels() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const StoryStaticModel> FindStoryStaticModel(
        const std::string& id) const = 0;
};

}  // namespace salon::rules::Secondary
