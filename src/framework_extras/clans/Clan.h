/*
 * Presents a shared clan record through the IClan interface. The object keeps no clan data of its
 * own, only a pointer to the record, so clans associated with the same record see each other's
 * changes. AssociateWith therefore has to come before any setter whose value should last.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework_extras/clans/IClan.h"

namespace framework_extras::clans {

// Reads and writes straight through to its record, so a record populated in place shows at once. Before
// a record is associated every read gives its default and writes are dropped.
class Clan : public IClan {
  public:
    [[nodiscard]] std::string Id() const override { return data_ ? data_->id : std::string(); }
    void SetId(std::string id) override {
        if (data_) data_->id = std::move(id);
    }
    // Hands out the record itself and not a copy: changes made through it show in this clan. It is
    // null before a record is associated.
    [[nodiscard]] std::shared_ptr<ClanDynamicModel> Data() const override { return data_; }
    [[nodiscard]] std::string Name() const override { return data_ ? data_->name : std::string(); }
    void SetName(std::string value) override {
        if (data_) data_->name = std::move(value);
    }
    [[nodiscard]] std::string Description() const override {
        return data_ ? data_->description : std::string();
    }
    void SetDescription(std::string value) override {
        if (data_) data_->description = std::move(value);
    }
    // The first member, in list order, whose id is the leader's.
    [[nodiscard]] std::shared_ptr<IClanMember> Leader() const override;
    // Gives the stored id even if no listed member has it, in which case Leader returns null.
    [[nodiscard]] std::string LeaderId() const override { return data_ ? data_->leaderId : std::string(); }
    [[nodiscard]] int Score() const override { return data_ ? data_->score : 0; }
    void SetScore(int value) override {
        if (data_) data_->score = value;
    }
    [[nodiscard]] int MaxMembers() const override { return data_ ? data_->maxMembers : 0; }
    void SetMaxMembers(int value) override {
        if (data_) data_->maxMembers = value;
    }
    [[nodiscard]] std::string CountryCode() const override {
        return data_ ? data_->countryCode : std::string();
    }
    void SetCountryCode(std::string value) override {
        if (data_) data_->countryCode = std::move(value);
    }
    // A stored number, not the size of the Members list; neither is adjusted when the other
    // changes.
    [[nodiscard]] int MembersCount() const override { return data_ ? data_->membersCount : 0; }
    void SetMembersCount(int value) override {
        if (data_) data_->membersCount = value;
    }
    [[nodiscard]] std::vector<std::shared_ptr<IClanMember>> Members() const override;
    [[nodiscard]] std::vector<std::string> VisualElements() const override;
    [[nodiscard]] std::optional<std::string> GetVisualValue(const std::string& visualElement) const override;
    // Replaces the record as a whole and copies nothing over from the previous one. Passing null
    // brings the defaults back.
    void AssociateWith(std::shared_ptr<ClanDynamicModel> record) override { data_ = std::move(record); }

  private:
    std::shared_ptr<ClanDynamicModel> data_;
};

}  // namespace framework_extras::clans
