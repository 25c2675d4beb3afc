#pragma once

#include <cstdint>
#include <string>

namespace salon::rules {

class EmployeeController;

// One employee's save record, kept under its people record id in the people save record.
struct EmployeePersistentModel {
    std::string id;
    std::int32_t clientsAttended = 0;
    bool isWorking = false;
    std::uint32_t priority = 0;
    std::int32_t workArea = 0;  // eWorkAreaType value

    EmployeePersistentModel() = default;
    // The record of a working employee.
    explicit EmployeePersistentModel(const EmployeeController& employee);

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("clientsAttended", clientsAttended);
        v("isWorking", isWorking);
        v("priority", priority);
        v("workArea", workArea);
    }
};

// Work area ascending, then priority ascending.
struct EmployeePersistentModelComparer {
    [[nodiscard]] bool operator()(const EmployeePersistentModel& a, const EmployeePersistentModel& b) const {
        if (a.workArea != b.workArea) return a.workArea < b.workArea;
        return a.priority < b.priority;
    }
};

}  // namespace salon::rules
