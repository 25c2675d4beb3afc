/*
 * Reacts to the events of a booster's life: an available one is offered on the HUD, and a claimed
 * or dismissed one is replaced, with a claim also reaching the popup and the analytics. Screens,
 * booster system and booster service are looked up when an event needs them, and a missing one
 * skips only its own step.
 */
#include "salon/game/boosters/VideoBoosterEventsListener.h"

#include <string>

#include "platform/log/Log.h"
#include "salon/game/boosters/IBoosterScreens.h"
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"
#include "salon/game/boosters/VeskoVideoBoosterService.h"
#include "salon/rules/offers/boosters/IVideoBoosterSystem.h"

namespace salon::game::boosters {

namespace {

// A booster without a record gives an empty string, so the log lines can be built regardless.
std::string IdOf(const rules::VideoBoosterController& booster) {
    const auto record = booster.StaticModel();
    return record ? record->id : std::string();
}

std::string TypeOf(const rules::VideoBoosterController& booster) {
    const auto record = booster.StaticModel();
    return record ? record->type : std::string();
}

}  // namespace

void VideoBoosterEventsListener::OnVideoBoosterAvailable(rules::VideoBoosterController& booster) {
    platform::Log::Info("Booster available " + IdOf(booster));
    const auto screens = ports_.screens ? ports_.screens() : nullptr;
    // The HUD takes a shared pointer while the event carries a bare reference, so Live finds the
    // owner. It passes null if the system no longer lists the booster.
    if (screens)
        screens->NotifyNewBooster(Live(booster));
    else
        platform::Log::Warning("#VideoBoosters# No HUD; booster " + IdOf(booster) + " is not offered");
}

void VideoBoosterEventsListener::OnVideoBoosterClaimed(rules::VideoBoosterController& booster) {
    platform::Log::Info("Booster claimed " + IdOf(booster));
    // Copied before Replace, which takes the booster out of the system and may drop the last hold
    // on it. Nothing after that call may read the booster.
    const std::string type = TypeOf(booster);
    Replace(booster);
    if (const auto screens = ports_.screens ? ports_.screens() : nullptr) screens->OnBoosterClaimed();
    if (ports_.analytics) ports_.analytics->SendVideoWatchedAnalytics(type);
}

void VideoBoosterEventsListener::OnVideoBoosterDismissed(rules::VideoBoosterController& booster) {
    platform::Log::Info("Booster dismissed " + IdOf(booster));
    Replace(booster);
}

std::shared_ptr<rules::VideoBoosterController> VideoBoosterEventsListener::Live(
    const rules::VideoBoosterController& booster) const {
    const auto system = ports_.boosterSystem ? ports_.boosterSystem() : nullptr;
    if (!system) return nullptr;
    // Matches by address and not by id, so the result is the very object that raised the event.
    for (const auto& live : system->VideoBoosterControllers())
        if (live.get() == &booster) return live;
    return nullptr;
}

void VideoBoosterEventsListener::Replace(rules::VideoBoosterController& booster) const {
    if (const auto service = ports_.boosterService ? ports_.boosterService() : nullptr)
        service->OnBoosterClaimedOrDismissed(booster);
}

}  // namespace salon::game::boosters
