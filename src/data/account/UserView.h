#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/mvc/View.h"
#include "data/account/UserModel.h"
#include "platform/objects/Cloneable.h"

namespace data::account {

// The account record's view; it holds the record and draws nothing.
class UserView : public platform::Cloneable<UserView, core::mvc::View<UserModel>> {
  public:
    static constexpr std::string_view kTypeName = "UserView";

  protected:
    void Show(const std::shared_ptr<UserModel>&) override {}
};

}  // namespace data::account
