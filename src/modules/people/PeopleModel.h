#pragma once

#include <memory>

#include "modules/people/PeopleStaticModel.h"

namespace modules::people {

// The runtime model of one person; `template_` may be none when the record was not found.
class PeopleModel {
  public:
    PeopleModel(int id, std::shared_ptr<const PeopleStaticModel> template_)
        : id(id), template_(std::move(template_)) {}
    virtual ~PeopleModel() = default;

    const int id;
    const std::shared_ptr<const PeopleStaticModel> template_;
};

}  // namespace modules::people
