/*
 * Answers the clan queries that search or copy from the associated record; with no record they
 * give null, an empty list or no value.
 */
#include "framework_extras/clans/Clan.h"

namespace framework_extras::clans {

std::shared_ptr<IClanMember> Clan::Leader() const {
    if (!data_) return nullptr;
    for (const auto& [id, member] : data_->members) {
        // Empty entries are skipped here, while Members passes them on, so its callers have to
        // check each pointer.
        if (member && member->Id() == data_->leaderId) return member;
    }
    return nullptr;
}

std::vector<std::shared_ptr<IClanMember>> Clan::Members() const {
    std::vector<std::shared_ptr<IClanMember>> members;
    if (!data_) return members;
    for (const auto& [id, member] : data_->members) members.push_back(member);
    return members;
}

std::vector<std::string> Clan::VisualElements() const {
    std::vector<std::string> elements;
    if (!data_) return elements;
    for (const auto& [element, value] : data_->visuals) elements.push_back(element);
    return elements;
}

std::optional<std::string> Clan::GetVisualValue(const std::string& visualElement) const {
    if (!data_) return std::nullopt;
    const auto it = data_->visuals.find(visualElement);
    // An unknown element gives no value, which differs from an element whose value is an empty
    // string.
    if (it == data_->visuals.end()) return std::nullopt;
    return it->second;
}

}  // namespace framework_extras::clans
