#include "modules/timedjobs/TimedJobsSystem.h"

#include <algorithm>
#include <utility>

#include "modules/timedjobs/TimedJobControllerDefaultFactory.h"
#include "modules/timedjobs/TimedJobModelDefaultFactory.h"
#include "modules/timedjobs/TimedJobSpeedFactorDefaultService.h"

namespace modules::timedjobs {

TimedJobsSystem::TimedJobsSystem(std::shared_ptr<Secondary::ITimedJobModelFactory> modelFactory,
                                 std::shared_ptr<Secondary::ITimedJobControllerFactory> controllerFactory)
    : _defaultSpeedFactor(std::make_shared<TimedJobSpeedFactorDefaultService>()),
      _modelFactory(modelFactory ? std::move(modelFactory) : std::make_shared<TimedJobModelDefaultFactory>()),
      _controllerFactory(controllerFactory ? std::move(controllerFactory)
                                           : std::make_shared<TimedJobControllerDefaultFactory>()) {}

void TimedJobsSystem::Dispose() {
    _jobs.clear();
    _finishedThisTick.clear();
    ++_version;
}

void TimedJobsSystem::Tick(float deltaTime) {
    // Over a copy of the registry: a listener may create or remove jobs mid-tick. Jobs made meanwhile
    // wait for the next tick; a job removed meanwhile is not ticked again. The copy reuses one buffer; a
    // tick inside a tick gets a fresh one.
    std::vector<std::shared_ptr<TimedJobController>> snapshot;
    snapshot.swap(_tickBuffer);
    snapshot.assign(_jobs.begin(), _jobs.end());
    const unsigned version = _version;
    for (const auto& job : snapshot) {
        if (_version != version && Find(job->Id()) != job) continue;
        job->Tick(deltaTime);
        if (job->IsFinished()) _finishedThisTick.push_back(job->Id());
    }
    snapshot.clear();
    _tickBuffer.swap(snapshot);
    if (_finishedThisTick.empty()) return;
    for (const int id : _finishedThisTick) Remove(id);
    _finishedThisTick.clear();
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Create(
    float duration, TimedJobEffects effects, std::weak_ptr<Secondary::ITimedJobEventsListener> listener) {
    return CreateWithSpeedFactor(duration, std::move(effects), _defaultSpeedFactor, std::move(listener));
}

std::shared_ptr<TimedJobController> TimedJobsSystem::CreateWithSpeedFactor(
    float duration, TimedJobEffects effects,
    std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
    std::weak_ptr<Secondary::ITimedJobEventsListener> listener) {
    const int id = _lastGeneratedId + 1;
    auto model = _modelFactory->Create(id, duration, std::move(effects));
    _lastGeneratedId = id;
    if (!model) return nullptr;
    // The registry stays sorted by id only when the job carries the id it was given.
    model->id = id;
    auto job =
        _controllerFactory->Create(std::move(model), std::move(speedFactorService), std::move(listener));
    if (!job) return nullptr;
    _jobs.push_back(job);
    ++_version;
    return job;
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Find(int id) const {
    const auto found = std::ranges::lower_bound(_jobs, id, {}, &TimedJobController::Id);
    return found != _jobs.end() && (*found)->Id() == id ? *found : nullptr;
}

std::vector<std::shared_ptr<TimedJobController>> TimedJobsSystem::Find(const Predicate& predicate) const {
    std::vector<std::shared_ptr<TimedJobController>> accepted;
    for (const auto& job : _jobs) {
        if (predicate(*job)) accepted.push_back(job);
    }
    return accepted;
}

void TimedJobsSystem::Remove(int id) {
    const auto found = std::ranges::lower_bound(_jobs, id, {}, &TimedJobController::Id);
    if (found == _jobs.end() || (*found)->Id() != id) return;
    _jobs.erase(found);
    ++_version;
}

}  // namespace modules::timedjobs
