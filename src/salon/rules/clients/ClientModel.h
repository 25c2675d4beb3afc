#pragma once

#include "salon/rules/people/VeskoPeopleModel.h"

namespace salon::rules {

// A client's runtime model: a salon person's, nothing added.
class ClientModel : public VeskoPeopleModel {
  public:
    using VeskoPeopleModel::VeskoPeopleModel;
};

}  // namespace salon::rules
