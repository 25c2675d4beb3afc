#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/IModel.h"
#include "framework_extras/clans/ClanDynamicModel.h"
#include "framework_extras/clans/IClanMember.h"

namespace framework_extras::clans {

// A clan as the game sees it: a view over the record the server keeps up to date.
class IClan : public core::mvc::IModel {
  public:
    [[nodiscard]] virtual std::shared_ptr<ClanDynamicModel> Data() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    virtual void SetName(std::string value) = 0;
    [[nodiscard]] virtual std::string Description() const = 0;
    virtual void SetDescription(std::string value) = 0;
    [[nodiscard]] virtual std::shared_ptr<IClanMember> Leader() const = 0;
    [[nodiscard]] virtual std::string LeaderId() const = 0;
    [[nodiscard]] virtual int Score() const = 0;
    virtual void SetScore(int value) = 0;
    [[nodiscard]] virtual int MaxMembers() const = 0;
    virtual void SetMaxMembers(int value) = 0;
    [[nodiscard]] virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(std::string value) = 0;
    [[nodiscard]] virtual int MembersCount() const = 0;
    virtual void SetMembersCount(int value) = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<IClanMember>> Members() const = 0;
    [[nodiscard]] virtual std::vector<std::string> VisualElements() const = 0;
    // None when the clan has no such element.
    [[nodiscard]] virtual std::optional<std::string> GetVisualValue(
        const std::string& visualElement) const = 0;
    virtual void AssociateWith(std::shared_ptr<ClanDynamicModel> record) = 0;

    // The clan's text form in messages: its id.
    [[nodiscard]] std::string ToString() const { return Id(); }
};

}  // namespace framework_extras::clans
