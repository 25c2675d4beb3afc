#include "modules/timedjobs/TimedJobsSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "modules/timedjobs/TimedJobControllerDefaultFactory.h"
#include "modules/timedjobs/TimedJobModelDefaultFactory.h"

namespace modules::timedjobs {

TimedJobsSystem::TimedJobsSystem(std::shared_ptr<Secondary::ITimedJobModelFactory> modelFactory,
                                 std::shared_ptr<Secondary::ITimedJobControllerFactory> controllerFactory)
    : _modelFactory(modelFactory ? std::move(modelFactory) : std::make_shared<TimedJobModelDefaultFactory>()),
      _controllerFactory(controllerFactory ? std::move(controllerFactory)
                                           : std::make_shared<TimedJobControllerDefaultFactory>()) {}

TimedJobsSystem::~TimedJobsSystem() {
    for (auto& entry : _entries) Release(entry);
}

void TimedJobsSystem::Rebind(std::size_t first) {
    for (std::size_t i = first; i < _entries.size(); ++i) _entries[i].job->_hot = &_entries[i].state;
}

void TimedJobsSystem::Release(Entry& entry) {
    entry.job->_ownState = std::move(entry.state);
    entry.job->_hot = &entry.job->_ownState;
}

void TimedJobsSystem::Dispose() {
    for (auto& entry : _entries) Release(entry);
    if (_tickDepth > 0) std::ranges::move(_jobs, std::back_inserter(_removedDuringTick));
    _jobs.clear();
    _entries.clear();
    _finishedThisTick.clear();
    ++_version;
}

void TimedJobsSystem::Tick(float deltaTime) {
    // By index over the registry itself: a listener may create or remove jobs mid-tick. Jobs made meanwhile
    // have ids above every job of the start and wait for the next tick; a job removed meanwhile has left
    // the registry, so it is not ticked again. The registry is sorted by id, so after a change the walk
    // resumes at the first id above the job just ticked and skips nobody. A job removed during a tick (even
    // from inside its own call) stays alive until the tick ends.
    if (_jobs.empty()) return;
    const int lastId = _entries.back().id();
    const double delta = deltaTime;
    ++_tickDepth;
    unsigned version = _version;
    // While the version holds, the entries stay where they are and every one of [entry, stop) has an id up
    // to lastId; after a change both are found again.
    Entry* entry = _entries.data();
    Entry* stop = entry + _entries.size();
    while (entry < stop) {
        TimedJobController* job = entry->job;
        job->Advance(*entry->model, entry->state, delta);
        if (_version == version) [[likely]] {
            if (entry->state.flags.isFinished) [[unlikely]]
                _finishedThisTick.push_back(entry->id());
            ++entry;
            continue;
        }
        // The entries moved: the job knows where its state is now, registered or not.
        const int id = job->_hot->registryId;
        if (job->IsFinished()) _finishedThisTick.push_back(id);
        version = _version;
        const auto firstAbove = [this](int above) {
            return std::ranges::upper_bound(_entries, above, {}, &Entry::id);
        };
        entry = _entries.data() + (firstAbove(id) - _entries.begin());
        stop = _entries.data() + (firstAbove(lastId) - _entries.begin());
    }
    for (const int id : _finishedThisTick) Remove(id);
    _finishedThisTick.clear();
    if (--_tickDepth == 0) _removedDuringTick.clear();
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Create(
    float duration, TimedJobEffects effects, std::weak_ptr<Secondary::ITimedJobEventsListener> listener) {
    // No service is the default factor of 1, without a call on every tick.
    return CreateWithSpeedFactor(duration, std::move(effects), nullptr, std::move(listener));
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
    const auto capacity = _entries.capacity();
    job->_ownState.registryId = id;
    _entries.push_back({std::move(job->_ownState), job.get(), &job->Model()});
    Rebind(_entries.capacity() == capacity ? _entries.size() - 1 : 0);
    ++_version;
    return job;
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Find(int id) const {
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    return found != _entries.end() && found->id() == id
               ? _jobs[static_cast<std::size_t>(found - _entries.begin())]
               : nullptr;
}

std::vector<std::shared_ptr<TimedJobController>> TimedJobsSystem::Find(const Predicate& predicate) const {
    std::vector<std::shared_ptr<TimedJobController>> accepted;
    for (const auto& job : _jobs) {
        if (predicate(*job)) accepted.push_back(job);
    }
    return accepted;
}

void TimedJobsSystem::Remove(int id) {
    const auto found = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
    if (found == _entries.end() || found->id() != id) return;
    const auto job = _jobs.begin() + (found - _entries.begin());
    if (_tickDepth > 0) _removedDuringTick.push_back(*job);
    Release(*found);
    const auto at = static_cast<std::size_t>(found - _entries.begin());
    _jobs.erase(job);
    _entries.erase(found);
    Rebind(at);
    ++_version;
}

}  // namespace modules::timedjobs
