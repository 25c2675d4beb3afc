#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modules/schedule/Secondary/IScheduleStaticModelsService.h"

namespace salon::game::time {

// The schedules table of the static game data.
class VeskoScheduleStaticModelsService final
    : public modules::schedule::Secondary::IScheduleStaticModelsService {
  public:
    using Row = std::pair<std::string, std::shared_ptr<const modules::schedule::ScheduleStaticModel>>;
    // The table's rows (key, record) in table order; the game data's root answers it.
    using TableSource = std::function<std::vector<Row>()>;

    explicit VeskoScheduleStaticModelsService(TableSource table) : table_(std::move(table)) {}

    [[nodiscard]] std::vector<std::string> ScheduleIds() const override;
    // Logs "#Schedule# No schedule with id <id> found in templates." and answers none for a missing id.
    [[nodiscard]] std::shared_ptr<const modules::schedule::ScheduleStaticModel> FindScheduleStaticModel(
        const std::string& id) const override;
    [[nodiscard]] std::shared_ptr<const modules::schedule::ScheduleStaticModel> FromType(
        const std::string& type) const override;

  private:
    [[nodiscard]] std::vector<Row> Rows() const { return table_ ? table_() : std::vector<Row>{}; }

    TableSource table_;
};

}  // namespace salon::game::time
