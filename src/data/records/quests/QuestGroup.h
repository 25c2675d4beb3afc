/*
 * Joins two shared records, either of which may be null, behind plain reads that fall back to 0,
 * false or no value. Definition reads go through Template and state reads through Data, so a group
 * with only one of them still answers for that half. Nothing is cached, so a change in a record
 * shows at the next read.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/IModel.h"
#include "data/records/IdTable.h"
#include "data/records/quests/Quest.h"
#include "data/records/quests/QuestGroupDynamicModel.h"
#include "data/records/quests/QuestGroupStaticModel.h"
#include "platform/di/Factory.h"

namespace data::records::quests {

// A quest group at run time: its definition joined with the player's state, and its quests by id, which
// its owner fills.
class QuestGroup : public core::mvc::IModel {
  public:
    using Factory = platform::Factory<QuestGroup(std::shared_ptr<QuestGroupStaticModel>,
                                                 std::shared_ptr<QuestGroupDynamicModel>)>;
    using QuestTable = IdTable<std::shared_ptr<Quest>>;

    QuestGroup(std::shared_ptr<QuestGroupStaticModel> templateModel,
               std::shared_ptr<QuestGroupDynamicModel> data);

    std::shared_ptr<QuestGroupStaticModel> Template;
    std::shared_ptr<QuestGroupDynamicModel> Data;
    QuestTable Quests;

    [[nodiscard]] std::string Id() const override;
    // Writes into the shared player record, so its other holders see the new id too; without a
    // record the id is dropped.
    void SetId(std::string id) override;
    // From the definition.
    [[nodiscard]] int StartTime() const { return Template ? Template->start_date : 0; }
    [[nodiscard]] int EndTime() const { return Template ? Template->end_date : 0; }
    [[nodiscard]] bool ActiveOnRegister() const { return Template && Template->active_on_register; }
    [[nodiscard]] int ActiveQuests() const { return Template ? Template->active_quests : 0; }
    [[nodiscard]] std::optional<std::string> ManagerId() const {
        return Template ? Template->manager : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> ManagerParameter() const {
        return Template ? Template->manager_parameter : std::nullopt;
    }
    // From the player's state.
    [[nodiscard]] int StartedTime() const { return Data ? Data->start_date : 0; }
    // Reads the state's end_date, while EndTime reads the definition's: with 500 in the definition
    // and 200 in the state, EndTime gives 500 and this gives 200.
    [[nodiscard]] int RefreshTime() const { return Data ? Data->end_date : 0; }
};

}  // namespace data::records::quests
