#pragma once

#include <nlohmann/ordered_map.hpp>
#include <string>

#include "salon/rules/employees/EmployeePersistentModel.h"

namespace salon::rules {

// The people member of the root save record: the employees' records by people record id, in the saved
// object's order.
struct PeoplePersistentModel {
    nlohmann::ordered_map<std::string, EmployeePersistentModel> employees;

    template <class V>
    void Describe(V& v) {
        v("employees", employees);
    }
};

}  // namespace salon::rules
