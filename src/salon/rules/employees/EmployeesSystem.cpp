/*
 * Keeps the working employees listed per work area and moves them in and out through the ports.
 * Activation spawns at once when the area has room; otherwise the id goes to the activation port's
 * queue, which Tick retries. Leaving takes two calls: deactivation tells the employee to go, and a
 * separate despawn request is carried out by Tick. Spawns and despawns refresh the main
 * character's bonuses, which depend on the staff count. Initialize has to come before a recount of
 * the clients attended, because it loads the people records that the recount walks.
 */
#include "salon/rules/employees/EmployeesSystem.h"

#include <algorithm>
#include <utility>

#include "salon/rules/employees/EmployeeBonusSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/VeskoPeopleConstants.h"

namespace salon::rules {
namespace {

// Both areas exist from the start, so readers of the map find an empty list rather than a missing
// key.
IEmployeesSystem::EmployeesByArea EmptyAreas() {
    return {{eWorkAreaType::ZezuvIder, {}}, {eWorkAreaType::CoffeeShop, {}}};
}

}  // namespace

EmployeesSystem::EmployeesSystem(EmployeesSystemPorts ports)
    : workingEmployeesByArea_(EmptyAreas()), ports_(std::move(ports)) {}

EmployeesSystem::~EmployeesSystem() = default;

int EmployeesSystem::TotalEmployeesWorking() const {
    int total = 0;
    for (const auto& [area, list] : workingEmployeesByArea_) total += static_cast<int>(list.size());
    return total;
}

// An area without an entry counts as 0. The result is what the spawn port compares with the area's
// room.
int EmployeesSystem::WorkingIn(eWorkAreaType workArea) const {
    const auto list = workingEmployeesByArea_.find(workArea);
    return list == workingEmployeesByArea_.end() ? 0 : static_cast<int>(list->second.size());
}

// An employee told to leave still counts as working until its despawn, because it stays listed.
bool EmployeesSystem::IsWorking(const std::string& templateId) const {
    return FindFirst([&](const EmployeeController& e) { return e.TemplateId() == templateId; }) != nullptr;
}

// Null while the main character waits in the queue or after it has despawned.
std::shared_ptr<EmployeeController> EmployeesSystem::MainEmployee() const {
    return FindFirst([](const EmployeeController& e) { return IsMainCharacter(e.TemplateId()); });
}

void EmployeesSystem::Initialize() {
    workingEmployeesByArea_ = EmptyAreas();
    toRemove_.clear();
    const auto main =
        ActivateEmployee(std::string(VeskoPeopleConstants::MAIN_CHARACTER_ID), eWorkAreaType::ZezuvIder);
    // Without the port the list is empty, and a recount then gives 0.
    employees_ = ports_.staticModels ? ports_.staticModels->Employees()
                                     : std::vector<std::shared_ptr<const VeskoPeopleStaticModel>>{};
    // Set last, so after a fresh start a save made while the main character spawns returns the
    // held record unchanged.
    isInitialized_ = true;
    // A main character without room waits in the queue; its spawn sets these.
    if (main) {
        // Replaces whatever priority the priority port gave it during the spawn.
        main->EmployeeModel().Priority = 0;
        main->EmployeeModel().WorkArea = eWorkAreaType::ZezuvIder;
    }
}

void EmployeesSystem::Dispose() {
    // Taken out first: the port may reach back into the system while it despawns.
    const auto working = std::exchange(workingEmployeesByArea_, EmptyAreas());
    for (const auto& [area, list] : working) {
        for (const auto& employee : list) {
            if (employee && ports_.spawn) ports_.spawn->DespawnEmployee(*employee);
        }
    }
    // Also drops despawn requests the port made during the loop above.
    toRemove_.clear();
    isInitialized_ = false;
}

void EmployeesSystem::Tick(float deltaTime) {
    if (ports_.activation && !ports_.activation->EmployeesToSpawn().empty()) {
        // A copy: the port may change its queue while it is walked (it should only at its own Tick).
        const auto queued = ports_.activation->EmployeesToSpawn();
        // WorkingIn is read again for each entry, so earlier spawns in this loop count. With 2 at
        // work and two queued for the same area, the port is asked with 2 and, if the first
        // spawns, then with 3.
        for (const auto& [id, area] : queued) {
            if (ports_.spawn && ports_.spawn->CanSpawnEmployee(area, WorkingIn(area)))
                ActivateEmployee(id, area);
        }
    }
    // Despawning may call back into DespawnEmployee; walk a copy and drop only what was walked.
    const auto due = toRemove_;
    // The employee stays in toRemove_ while it despawns, so a repeated request for it in the
    // meantime is ignored.
    for (const auto& employee : due) Despawn(employee);
    // Runs after the queue was walked, so the port can now take the spawned employees off it.
    if (ports_.activation) ports_.activation->Tick(deltaTime);
    // New requests are appended at the end, so erasing the first due.size() entries keeps them for
    // the next tick. With 2 due and 1 added meanwhile, the third stays.
    toRemove_.erase(toRemove_.begin(), toRemove_.begin() + static_cast<std::ptrdiff_t>(due.size()));
}

std::shared_ptr<EmployeeController> EmployeesSystem::ActivateEmployee(const std::string& templateId,
                                                                      eWorkAreaType workArea) {
    // Keeps one person from being listed twice, for example when a queued id has already started
    // work.
    if (IsWorking(templateId)) return nullptr;
    // None is resolved before the room check, so the queue also gets the real area.
    const auto area = workArea == eWorkAreaType::None ? eWorkAreaType::ZezuvIder : workArea;
    if (ports_.spawn && ports_.spawn->CanSpawnEmployee(area, WorkingIn(area)))
        return SpawnEmployee(templateId, area);
    // Reached when the area is full or there is no spawn port.
    if (ports_.activation) ports_.activation->SetAsSpawnable(templateId, area);
    return nullptr;
}

std::shared_ptr<EmployeeController> EmployeesSystem::SpawnEmployee(const std::string& templateId,
                                                                   eWorkAreaType workArea) {
    // The spawn port is used unchecked here: ActivateEmployee, the caller, has already tested it.
    auto employee = ports_.spawn->SpawnEmployee(templateId);
    if (!employee) return nullptr;
    auto& model = employee->EmployeeModel();
    model.WorkArea = workArea;
    auto& list = workingEmployeesByArea_[workArea];
    // Asked before the newcomer is listed, so the port sees only the colleagues already there.
    model.Priority = ports_.priority ? ports_.priority->GetPriorityForNewEmployee(list, workArea) : 0;
    // Listed before the notifications below, so a listener that counts the staff includes the
    // newcomer.
    list.push_back(employee);
    if (ports_.activation) ports_.activation->EmployeeHasSpawned(*employee);
    if (ports_.eventsListener) ports_.eventsListener->OnEmployeeHasSpawned(*employee);
    model.ExitingShop = false;
    // The main character's bonuses grow with the staff. Its own spawn counts too: it applied them while
    // initialising, before it was listed, so alone it would read a staff of 0 rather than 1.
    if (const auto main = MainEmployee(); main && main->Bonus()) main->Bonus()->RefreshBonuses();
    return employee;
}

// The employee stays in its area's list and keeps its place there; only the later despawn frees
// the room.
void EmployeesSystem::DeactivateEmployee(EmployeeController& employee) {
    employee.SendEvent(VeskoPeopleConstants::EMPLOYEE_DEACTIVATION_EVENT);
    employee.EmployeeModel().ExitingShop = true;
    if (const auto& attended = employee.ClientsAttended()) {
        if (const auto client = attended->ServedClient()) client->OnServingEmployeeDeactivated();
    }
}

// Searches area by area in map order, then in list order. An empty predicate matches the first
// employee.
std::shared_ptr<EmployeeController> EmployeesSystem::FindFirst(const Predicate& predicate) const {
    for (const auto& [area, list] : workingEmployeesByArea_) {
        for (const auto& employee : list) {
            if (employee && (!predicate || predicate(*employee))) return employee;
        }
    }
    return nullptr;
}

IEmployeesSystem::EmployeeList EmployeesSystem::Find(const Predicate& predicate) const {
    EmployeeList found;
    for (const auto& [area, list] : workingEmployeesByArea_) {
        for (const auto& employee : list) {
            if (employee && (!predicate || predicate(*employee))) found.push_back(employee);
        }
    }
    return found;
}

int EmployeesSystem::GetEmployeeClientsAttended(const std::string& templateId) const {
    // The live count wins over the saved one, which may be older: with 10 saved and 12 live, the
    // result is 12.
    if (const auto working =
            FindFirst([&](const EmployeeController& e) { return e.TemplateId() == templateId; }))
        return working->EmployeeModel().TotalClientsAttended;
    if (const auto* saved = SavedRecord(templateId)) return saved->clientsAttended;
    return 0;
}

// The pointer leads into the held save document, so use it at once and don't store it.
const EmployeePersistentModel* EmployeesSystem::SavedRecord(const std::string& templateId) const {
    const auto* held = ports_.heldPeopleRecord ? ports_.heldPeopleRecord() : nullptr;
    if (!held) return nullptr;
    const auto found = held->employees.find(templateId);
    return found == held->employees.end() ? nullptr : &found->second;
}

int EmployeesSystem::GetEmployeeLevel(const std::string& templateId) const {
    return ports_.levelProvider ? ports_.levelProvider->GetEmployeeLevel(templateId) : 0;
}

void EmployeesSystem::DespawnEmployee(const std::shared_ptr<EmployeeController>& employee) {
    // Asked twice before the tick, it still leaves once.
    if (employee && std::ranges::find(toRemove_, employee) == toRemove_.end()) toRemove_.push_back(employee);
}

// The caller must pass a non-null pointer from outside the area lists, since the erase below drops
// the lists' references while the employee is still needed. Tick passes entries of its own copy.
void EmployeesSystem::Despawn(const std::shared_ptr<EmployeeController>& employee) {
    if (ports_.spawn) ports_.spawn->DespawnEmployee(*employee);
    employee->DespawnFromWorld();
    for (auto& [area, list] : workingEmployeesByArea_) std::erase(list, employee);
    // Sent after the erase, so the listener sees the staff without this employee, which is still
    // alive.
    if (ports_.eventsListener) ports_.eventsListener->OnEmployeeHasDespawned(*employee);
    // The staff shrank: the main character's bonuses scale with it.
    if (const auto main = MainEmployee(); main && main->Bonus()) main->Bonus()->RefreshBonuses();
}

// Replaces the running total, including what AddClientdAttended has added. One employee at work
// with 12, one at rest with 30 saved and one without a record give 42.
void EmployeesSystem::RefreshTotalClientsAttended() {
    float total = 0.0f;
    for (const auto& record : employees_) {
        if (record) total += static_cast<float>(GetEmployeeClientsAttended(record->id));
    }
    totalClientsAttended_ = total;
}

void EmployeesSystem::ChangeWorkingAreaToWorkingEmployee(EmployeeController& employee,
                                                         eWorkAreaType newWorkArea) {
    // Holds a reference of its own, so the employee survives being erased from its old list.
    std::shared_ptr<EmployeeController> held;
    for (auto& [area, list] : workingEmployeesByArea_) {
        const auto found = std::ranges::find_if(list, [&](const auto& e) { return e.get() == &employee; });
        if (found == list.end()) continue;
        held = *found;
        list.erase(found);
        break;
    }
    // An employee that isn't listed is left untouched.
    if (!held) return;
    held->EmployeeModel().WorkArea = newWorkArea;
    workingEmployeesByArea_[newWorkArea].push_back(held);
    // Sent last, so the employee's reaction already sees the new area in its model and in the
    // lists.
    held->SendEvent(VeskoPeopleConstants::EMPLOYEE_WORK_AREA_SWAP_EVENT);
}

// Gives the number a newcomer would get now without reserving it, so two calls in a row can return
// the same one.
std::uint32_t EmployeesSystem::GetNextFreePriorityForWorkArea(eWorkAreaType workArea) const {
    if (!ports_.priority) return 0;
    const auto list = workingEmployeesByArea_.find(workArea);
    return ports_.priority->GetPriorityForNewEmployee(
        list == workingEmployeesByArea_.end() ? EmployeeList{} : list->second, workArea);
}

}  // namespace salon::rules
