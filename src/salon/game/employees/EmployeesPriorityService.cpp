#include "salon/game/employees/EmployeesPriorityService.h"

#include <optional>
#include <set>
#include <string>

#include "platform/log/Log.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/employees/EmployeesCity.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::game::employees {
namespace {

using EmployeeList = std::vector<std::shared_ptr<rules::EmployeeController>>;

// The lowest index below the capacity that none of the first `count` employees holds.
std::optional<std::uint32_t> LowestFree(const EmployeeList& employees, std::size_t count, int capacity) {
    std::set<std::uint32_t> held;
    for (std::size_t i = 0; i < count; ++i) {
        if (employees[i]) held.insert(employees[i]->EmployeeModel().Priority);
    }
    for (int index = 0; index < capacity; ++index) {
        if (!held.contains(static_cast<std::uint32_t>(index))) return static_cast<std::uint32_t>(index);
    }
    return std::nullopt;
}

}  // namespace

std::uint32_t EmployeesPriorityService::GetPriorityForNewEmployee(const EmployeeList& currentEmployeesInArea,
                                                                  rules::eWorkAreaType workArea) const {
    const auto city = CurrentSalonCity(cities_.lock().get());
    const int capacity = city ? city->GetCapacityInArea(workArea) : 0;
    if (const auto free = LowestFree(currentEmployeesInArea, currentEmployeesInArea.size(), capacity))
        return *free;
    // Every index is held. A newcomer never asks then (it spawns only below the capacity); an employee
    // moved in has just been appended, and the index it holds is its own.
    const auto& moved = currentEmployeesInArea.empty() ? nullptr : currentEmployeesInArea.back();
    if (moved) {
        if (const auto free = LowestFree(currentEmployeesInArea, currentEmployeesInArea.size() - 1, capacity))
            return *free;
    }
    platform::Log::Warning("#Employees# No free chair below capacity " + std::to_string(capacity) +
                           " in the work area; the priority stays as it is");
    return moved ? moved->EmployeeModel().Priority : 0;
}

}  // namespace salon::game::employees
