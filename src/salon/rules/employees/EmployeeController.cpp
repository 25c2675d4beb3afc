/*
 * Extends the people controller with an employee's bonus, client, story and navigation parts.
 * Inject chooses the factories and must run before InitializeInternal for them to be used;
 * InitializeInternal then builds the parts, and DisposeInternal releases them. The other methods
 * derive the record id, a visual suffix, a readable state name and the typed view from what the
 * base class holds.
 */
#include "salon/rules/employees/EmployeeController.h"

#include "core/fsm/IFsm.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeBonusSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeePeopleView.h"
#include "salon/rules/employees/EmployeeStorySubController.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {
namespace {

// A null factory pointer, an empty function or a factory that returns null all fall back to a T
// built from the employee alone. A bonus part made that way has no bonus system and creates no
// bonuses.
template <class T>
std::shared_ptr<T> Make(const EmployeeSubControllerFactories::Factory<T>* factory,
                        EmployeeController& employee) {
    if (factory && *factory) {
        if (auto made = (*factory)(employee)) return made;
    }
    return std::make_shared<T>(employee);
}

constexpr std::string_view MAIN_STATE = "Main";
constexpr std::string_view MAIN_STATE_READS = "Selector";
constexpr std::string_view SUB_MACHINE_MARK = "SubFSM";

}  // namespace

EmployeeController::EmployeeController(std::unique_ptr<class EmployeeModel> model, Services services)
    : VeskoPeopleController(std::move(model), std::move(services)) {}

EmployeeController::~EmployeeController() = default;

void EmployeeController::Inject(platform::DiContainer& container) {
    VeskoPeopleController::Inject(container);
    // Factories bound in the container win over the default set made from its handle.
    if (auto factories = container.TryResolve<EmployeeSubControllerFactories>())
        employeeFactories_ = std::move(factories);
    else
        employeeFactories_ = std::make_shared<const EmployeeSubControllerFactories>(
            EmployeeSubControllerFactories::Injecting(container.handle()));
}

const std::string& EmployeeController::TemplateId() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const auto* record = StaticModel();
    return record ? record->id : none;
}

void EmployeeController::InitializeInternal() {
    VeskoPeopleController::InitializeInternal();
    const auto* factories = employeeFactories_.get();
    // The parts take shared_from_this of the employee, so they are made here and not in the
    // constructor. All four are built before the first Initialize, so none is still missing when
    // that code runs.
    bonus_ = Make(factories ? &factories->bonus : nullptr, *this);
    clientsAttended_ = Make(factories ? &factories->clientsAttended : nullptr, *this);
    story_ = Make(factories ? &factories->story : nullptr, *this);
    gameplayNavigation_ = Make(factories ? &factories->gameplayNavigation : nullptr, *this);
    bonus_->Initialize();
    gameplayNavigation_->Initialize();
}

void EmployeeController::DisposeInternal() {
    // The base is disposed first, while the four parts still exist.
    VeskoPeopleController::DisposeInternal();
    if (bonus_) bonus_->Dispose();
    if (gameplayNavigation_) gameplayNavigation_->Dispose();
    bonus_.reset();
    gameplayNavigation_.reset();
    clientsAttended_.reset();
    story_.reset();
}

std::string EmployeeController::GetVisualSuffix() {
    const auto id = StringExtensions::ToStringLower(TemplateId());
    // "Staff_Red_Hat" gives "hat"; an id without an underscore is returned whole, and one ending
    // in an underscore gives an empty suffix.
    const auto cut = id.rfind('_');
    return cut == std::string::npos ? id : id.substr(cut + 1);
}

std::string EmployeeController::State() const {
    const auto* fsm = Fsm();
    if (!fsm) return {};
    return StateName(fsm->FsmEnabled());
}

// "Main" reads as "Selector", and "CuttingSubFSM" is cut to "Cutting"; names without the mark pass
// through unchanged.
std::string EmployeeController::StateName(const std::string& state) {
    if (state == MAIN_STATE) return std::string(MAIN_STATE_READS);
    const auto mark = state.find(SUB_MACHINE_MARK);
    return mark == std::string::npos ? state : state.substr(0, mark);
}

platform::Ref<EmployeePeopleView> EmployeeController::EmployeeView() const {
    // A base view of another type gives an empty reference.
    return platform::Ref<EmployeePeopleView>(dynamic_cast<EmployeePeopleView*>(BaseView().Get()));
}

}  // namespace salon::rules
