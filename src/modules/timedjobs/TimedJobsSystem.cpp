#include "modules/timedjobs/TimedJobsSystem.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "modules/timedjobs/TimedJobControllerDefaultFactory.h"
#include "modules/timedjobs/TimedJobModelDefaultFactory.h"

namespace modules::timedjobs {

TimedJobsSystem::TimedJobsSystem(std::shared_ptr<Secondary::ITimedJobModelFactory> modelFactory,
                                 std::shared_ptr<Secondary::ITimedJobControllerFactory> controllerFactory)
    : modelFactory_(modelFactory ? std::move(modelFactory) : std::make_shared<TimedJobModelDefaultFactory>()),
      controllerFactory_(controllerFactory ? std::move(controllerFactory)
                                           : std::make_shared<TimedJobControllerDefaultFactory>()) {}

TimedJobsSystem::~TimedJobsSystem() {
    for (auto& entry : entries_) Release(entry);
}

void TimedJobsSystem::Rebind(std::size_t first) {
    for (std::size_t i = first; i < entries_.size(); ++i) entries_[i].job->hot_ = &entries_[i].state;
}

void TimedJobsSystem::Release(Entry& entry) {
    entry.job->ownState_ = std::move(entry.state);
    entry.job->hot_ = &entry.job->ownState_;
}

void TimedJobsSystem::Dispose() {
    for (auto& entry : entries_) Release(entry);
    if (tickDepth_ > 0) std::ranges::move(jobs_, std::back_inserter(removedDuringTick_));
    jobs_.clear();
    entries_.clear();
    finishedThisTick_.clear();
    ++version_;
}

void TimedJobsSystem::Tick(float deltaTime) {
    // By index over the registry itself: a listener may create or remove jobs mid-tick. Jobs made meanwhile
    // have ids above every job of the start and wait for the next tick; a job removed meanwhile has left
    // the registry, so it is not ticked again. The registry is sorted by id, so after a change the walk
    // resumes at the first id above the job just ticked and skips nobody. A job removed during a tick (even
    // from inside its own call) stays alive until the tick ends.
    if (jobs_.empty()) return;
    const int lastId = entries_.back().id();
    const double delta = deltaTime;
    ++tickDepth_;
    unsigned version = version_;
    // While the version holds, the entries stay where they are and every one of [entry, stop) has an id up
    // to lastId; after a change both are found again.
    Entry* entry = entries_.data();
    Entry* stop = entry + entries_.size();
    while (entry < stop) {
        TimedJobController* job = entry->job;
        job->Advance(*entry->model, entry->state, delta);
        if (version_ == version) [[likely]] {
            if (entry->state.flags.isFinished) [[unlikely]]
                finishedThisTick_.push_back(entry->id());
            ++entry;
            continue;
        }
        // The entries moved: the job knows where its state is now, registered or not.
        const int id = job->hot_->registryId;
        if (job->IsFinished()) finishedThisTick_.push_back(id);
        version = version_;
        const auto firstAbove = [this](int above) {
            return std::ranges::upper_bound(entries_, above, {}, &Entry::id);
        };
        entry = entries_.data() + (firstAbove(id) - entries_.begin());
        stop = entries_.data() + (firstAbove(lastId) - entries_.begin());
    }
    for (const int id : finishedThisTick_) Remove(id);
    finishedThisTick_.clear();
    if (--tickDepth_ == 0) removedDuringTick_.clear();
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
    const int id = lastGeneratedId_ + 1;
    auto model = modelFactory_->Create(id, duration, std::move(effects));
    lastGeneratedId_ = id;
    if (!model) return nullptr;
    // The registry stays sorted by id only when the job carries the id it was given.
    model->id = id;
    auto job =
        controllerFactory_->Create(std::move(model), std::move(speedFactorService), std::move(listener));
    if (!job) return nullptr;
    jobs_.push_back(job);
    const auto capacity = entries_.capacity();
    job->ownState_.registryId = id;
    entries_.push_back({std::move(job->ownState_), job.get(), &job->Model()});
    Rebind(entries_.capacity() == capacity ? entries_.size() - 1 : 0);
    ++version_;
    return job;
}

std::shared_ptr<TimedJobController> TimedJobsSystem::Find(int id) const {
    const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    return found != entries_.end() && found->id() == id
               ? jobs_[static_cast<std::size_t>(found - entries_.begin())]
               : nullptr;
}

std::vector<std::shared_ptr<TimedJobController>> TimedJobsSystem::Find(const Predicate& predicate) const {
    std::vector<std::shared_ptr<TimedJobController>> accepted;
    for (const auto& job : jobs_) {
        if (predicate(*job)) accepted.push_back(job);
    }
    return accepted;
}

void TimedJobsSystem::Remove(int id) {
    const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    if (found == entries_.end() || found->id() != id) return;
    const auto job = jobs_.begin() + (found - entries_.begin());
    if (tickDepth_ > 0) removedDuringTick_.push_back(*job);
    Release(*found);
    const auto at = static_cast<std::size_t>(found - entries_.begin());
    jobs_.erase(job);
    entries_.erase(found);
    Rebind(at);
    ++version_;
}

}  // namespace modules::timedjobs
