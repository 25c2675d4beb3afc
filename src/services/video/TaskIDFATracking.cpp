/*
 * Completes the start-up task on every path shown: straight from DoStart, or from a server answer,
 * directly or through IdfaSystem.
 */
#include "services/video/TaskIDFATracking.h"

#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/outside/IConsentSdk.h"
#include "services/video/CallAdvertisingTrackingRequest.h"
#include "services/video/IdfaSystem.h"

namespace services::video {

void TaskIDFATracking::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    idfaSystem_ = container.TryResolve<IdfaSystem>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    consent_ = container.TryResolve<platform::outside::IConsentSdk>();
}

void TaskIDFATracking::DoStart() {
    // The status is read and discarded, so its value cannot hold up start-up.
    if (consent_) (void)consent_->GetConsentStatus();
    Complete();
}

void TaskIDFATracking::OnServerResponsed(const CallAdvertisingTrackingRequest& call) {
    // Without an IdfaSystem nobody would run the continuation, so the task completes here.
    if (!call.isEnabled || !idfaSystem_) {
        Complete();
        return;
    }
    const auto self = platform::RefTo<TaskIDFATracking>(*this);
    // ShowMenu runs this before it returns. The Ref is tested first, so a task that is gone is not
    // called.
    idfaSystem_->ShowMenu(call.showPrevious, [self] {
        if (const auto task = self.Get()) task->OnEnd();
    });
}

void TaskIDFATracking::OnEnd() { Complete(); }

}  // namespace services::video
