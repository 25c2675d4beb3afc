/*
 * Decides which hair and beard styles a client asks for, and links the client with the employee
 * who serves it. GenerateRequests filters the available styles, rolls for hair, beard or both, and
 * lets AddRequest choose a style by category; Store keeps one request per type. Later the two
 * Set...AsCurrent methods walk that list to pick what is worked on next. Two random sources are in
 * play: a generator seeded from the time, which decides types and categories, and a shared one for
 * colours and list picks.
 */
#include "salon/rules/clients/PeopleRequestsSubController.h"

#include <algorithm>
#include <random>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

namespace {

// The client-generation bonus that pushes a style category.
eUpgradeSubSystemType GenerationSubSystem(eStyleCategory category) {
    switch (category) {
        case eStyleCategory::Basic:
            return eUpgradeSubSystemType::Basic;
        case eStyleCategory::Advanced:
            return eUpgradeSubSystemType::Advanced;
        case eStyleCategory::Elaborated:
            return eUpgradeSubSystemType::Elaborated;
        default:
            return eUpgradeSubSystemType::General;
    }
}

}  // namespace

PeopleRequestsSubController::PeopleRequestsSubController(std::weak_ptr<ClientController> client,
                                                         Services services)
    : client_(std::move(client)), services_(std::move(services)) {}

PeopleRequestsSubController::PeopleRequestsSubController(ClientController& client)
    : PeopleRequestsSubController(std::static_pointer_cast<ClientController>(client.shared_from_this()), {}) {
}

void PeopleRequestsSubController::Inject(platform::DiContainer& container) {
    if (auto styles = container.TryResolve<IStylesSystem>()) services_.stylesSystem = std::move(styles);
    if (auto bonuses = container.TryResolve<IBonusService>()) services_.bonusService = std::move(bonuses);
    if (auto time = container.TryResolve<modules::time::Primary::ITimeService>())
        services_.timeService = std::move(time);
    if (auto random = container.TryResolve<platform::Random>()) services_.random = std::move(random);
}

// The link is made on both sides, and passing null only clears this one. The employee is held
// weakly, so a client does not keep it alive.
void PeopleRequestsSubController::AssignEmployee(const std::shared_ptr<EmployeeController>& employee) {
    employeeAttending_ = employee;
    const auto client = client_.lock();
    if (!employee || !client) return;
    if (const auto& attended = employee->ClientsAttended()) attended->AssignClient(client);
}

void PeopleRequestsSubController::UnassignEmployee() {
    const auto employee = employeeAttending_.lock();
    employeeAttending_.reset();
    if (!employee) return;
    // The employee's client is tested for null first; otherwise an expired client here would match
    // an employee who serves nobody.
    const auto& attended = employee->ClientsAttended();
    // The employee may already serve someone else.
    if (attended && attended->CurrentClient() && attended->CurrentClient() == client_.lock())
        attended->UnassignClient();
}

void PeopleRequestsSubController::Initialize() {
    requests_.clear();
    HaveDoubledMoney = HaveDoubledReputation = HaveTripledMoney = HaveTripledReputation = false;
    HasUsedShampooChair = false;
}

void PeopleRequestsSubController::Dispose() { requests_.clear(); }

PeopleRequestsSubController::StyleList PeopleRequestsSubController::AvailableStyles(eStyleType type) const {
    if (!services_.stylesSystem) return {};
    // A style that is still locked counts as available when its level 0 can be unlocked.
    return services_.stylesSystem->Find(
        type, [](const StyleController& style) { return style.IsUnlocked() || style.CanLevelBeUnlocked(0); });
}

platform::Random PeopleRequestsSubController::SeededGenerator() const {
    // Generators made within the same whole second repeat the same sequence; without a time
    // service the seed is always 0.
    return platform::Random::FromWholeSeconds(services_.timeService ? services_.timeService->RealTime() : 0);
}

platform::Random& PeopleRequestsSubController::RandomSource() const {
    if (services_.random) return *services_.random;
    // Without the engine's shared generator every client would repeat one fixed-seed sequence. Made when
    // first needed: most clients get the shared one injected before they draw.
    if (!ownRandom_) ownRandom_ = std::make_shared<platform::Random>(std::random_device{}());
    return *ownRandom_;
}

// The result is used as a list index, so the count has to be above 0.
int PeopleRequestsSubController::Uniform(int count) const { return RandomSource().Range(0, count); }

void PeopleRequestsSubController::GenerateRequests() {
    requests_.clear();
    const StyleList hairs = AvailableStyles(eStyleType::Hair);
    const StyleList beards = AvailableStyles(eStyleType::Beard);
    if (hairs.empty() && beards.empty()) {
        platform::Log::Warning("#Clients# No hair or beard style is available; the client requests nothing");
        return;
    }
    // Drawn once, so a client's hair and beard requests share the colour.
    const eStyleColorType color = GetRandomColor(RandomSource());
    if (beards.empty()) {
        Store(hairs[static_cast<std::size_t>(Uniform(static_cast<int>(hairs.size())))], color);
        return;
    }
    if (hairs.empty()) {
        Store(beards[static_cast<std::size_t>(Uniform(static_cast<int>(beards.size())))], color);
        return;
    }
    platform::Random generator = SeededGenerator();
    // The order of the draws matters: d1, the beard roll, is also the first value TryCategory
    // draws within the same second, which ties the two outcomes together.
    const double d1 = generator.NextDouble();
    const double d2 = generator.NextDouble();
    const float total = static_cast<float>(hairs.size() + beards.size());
    const float pHair = static_cast<float>(hairs.size()) / total;
    const float pBeard = static_cast<float>(beards.size()) / total;
    // With 6 hairs and 2 beards the limits are 0.75 and 0.25. d2 = 0.5 asks for hair, and d1 = 0.2
    // adds a beard; d2 = 0.9 with d1 = 0.2 asks for a beard only. If both miss, a third draw picks
    // one, so the client always requests something.
    if (d2 < pHair) {
        AddRequest(hairs, color);
        if (d1 < pBeard) AddRequest(beards, color);
    } else if (d1 < pBeard) {
        AddRequest(beards, color);
    } else {
        AddRequest(generator.NextDouble() > 0.5 ? hairs : beards, color);
    }
}

void PeopleRequestsSubController::AddRequest(const StyleList& styles, eStyleColorType color) {
    // Both categories see the same draw within a second, so Advanced succeeds only where its
    // chance is higher: a draw of 0.25 misses Elaborated at 0.2 but takes Advanced at 0.4. The
    // last resort picks from the whole list, whatever the category.
    auto style = TryCategory(styles, eStyleCategory::Elaborated);
    if (!style) style = TryCategory(styles, eStyleCategory::Advanced);
    if (!style) style = styles[static_cast<std::size_t>(Uniform(static_cast<int>(styles.size())))];
    Store(std::move(style), color);
}

std::shared_ptr<StyleController> PeopleRequestsSubController::TryCategory(const StyleList& styles,
                                                                          eStyleCategory category) const {
    StyleList inCategory;
    std::copy_if(styles.begin(), styles.end(), std::back_inserter(inCategory),
                 [category](const auto& style) { return style->Category() == category; });
    const float bonus = services_.bonusService
                            ? services_.bonusService->GetClientGenerationBonus(GenerationSubSystem(category))
                            : 0.0f;
    // The category's share of the list, raised by the bonus: 2 of 10 styles with a bonus of 0.5
    // give 0.3. The list must not be empty, as its size is the divisor.
    const float chance =
        static_cast<float>(inCategory.size()) / static_cast<float>(styles.size()) * (1.0f + bonus);
    // Every seeded generator of this second starts with the same draw.
    if (SeededGenerator().NextDouble() >= chance) return nullptr;
    if (inCategory.empty()) return nullptr;
    return inCategory[static_cast<std::size_t>(Uniform(static_cast<int>(inCategory.size())))];
}

void PeopleRequestsSubController::Store(std::shared_ptr<StyleController> style, eStyleColorType color) {
    // Read before the next line moves the style away.
    const eStyleType type = style->Type();
    auto request = std::make_shared<ClientRequestModel>(std::move(style), color);
    for (auto& [storedType, stored] : requests_) {
        if (storedType == type) {
            // A replaced request keeps its place in the list, so the order in which requests are
            // worked on does not change.
            stored = std::move(request);
            return;
        }
    }
    requests_.emplace_back(type, std::move(request));
}

std::shared_ptr<ClientRequestModel> PeopleRequestsSubController::GetRequest(eStyleType type) const {
    for (const auto& [storedType, request] : requests_) {
        if (storedType == type) return request;
    }
    return nullptr;
}

// The first match in stored order wins, which puts hair before beard when both were generated.
// With no match the current request is null.
void PeopleRequestsSubController::SetUnfulfilledRequestAsCurrent() {
    currentRequest_ = nullptr;
    for (const auto& [type, request] : requests_) {
        if (request->CanBeFulfilled() && !request->IsRequestFulfilled) {
            currentRequest_ = request;
            return;
        }
    }
}

void PeopleRequestsSubController::SetUnattendedRequestAsCurrent() {
    currentRequest_ = nullptr;
    for (const auto& [type, request] : requests_) {
        // Unlike the search for unfulfilled requests, this one does not ask whether the request
        // can be fulfilled.
        if (!request->IsRequestAttended) {
            currentRequest_ = request;
            return;
        }
    }
}

eStyleCategory PeopleRequestsSubController::HighestCategoryFromRequests() const {
    auto highest = eStyleCategory::Basic;
    for (const auto& [type, request] : requests_) {
        // Relies on the categories being declared in ascending order. Requests without a style are
        // skipped, and an empty list gives Basic.
        if (request->Style() && request->Style()->Category() > highest)
            highest = request->Style()->Category();
    }
    return highest;
}

}  // namespace salon::rules
