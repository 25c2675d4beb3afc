/*
 * Looks up the player's location by IP, preferring the reply stored in preferences over a live
 * request. Localize either answers from the stored text and starts a refresh without callbacks, or
 * passes the callbacks on to CheckIp, a routine that waits for the HTTP reply. A reply that reads
 * replaces the stored text, which the next Localize will use.
 */
#include "data/server/CallGeoIp.h"

#include <utility>

#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/json/IJsonSystem.h"
#include "core/json/IJsonSystemJson.h"
#include "platform/di/DiContainer.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/PendingHttpRequest.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "platform/routines/Waits.h"

namespace data::server {
namespace {

// Doubles as the default for a missing key, so no stored reply and no preferences service look the
// same.
constexpr const char* kNoCache = "-";

}  // namespace

void CallGeoIp::Inject(platform::DiContainer& container) {
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    preferences_ = container.Resolve<platform::IPreferences>();
    json_ = container.Resolve<core::json::IJsonSystem>();
    http_ = container.Resolve<platform::IHttpClient>();
}

void CallGeoIp::Localize(OnOk onOk, OnFail onFail) {
    const std::string cached = preferences_ ? preferences_->GetString(kPreferenceKey, kNoCache) : kNoCache;
    // Cleared first so that values from an earlier lookup don't survive into this one.
    geoData_ = GeoIpResult();
    if (cached != kNoCache) {
        platform::Log::Info("GEO IP CACHED!");
        // Stored text that does not read falls through to the live lookup; the callbacks have not
        // been moved yet, so they are still usable there.
        if (json_ && json_->PopulateObject(cached, geoData_)) {
            if (onOk) onOk(geoData_);
            StartRoutine(CheckIp(nullptr, nullptr));  // refreshes the stored copy only
            return;
        }
    }
    StartRoutine(CheckIp(std::move(onOk), std::move(onFail)));
}

// The callbacks are taken by value so that they live in the coroutine's frame across the wait,
// after Localize has returned.
platform::Routine CallGeoIp::CheckIp(OnOk onOk, OnFail onFail) {
    platform::Log::Info("#networking# Calling geo ip...");
    const auto pending = platform::PendingHttpRequest::Get(http_, serviceHost + "json.gp");
    const platform::WaitUntil answered([pending] { return pending->answered(); });
    co_await answered;

    const platform::HttpResponse& response = pending->response();
    platform::Log::Info("#networking# Geo ip result: " + response.body);
    platform::Guarded("Geo ip callback", [&] {
        if (response.networkError || response.statusCode != 200) {
            if (onFail) onFail();
            return;
        }
        // Parsed into a scratch object first, so a bad reply leaves both geoData_ and the stored
        // text untouched.
        GeoIpResult fresh;
        if (json_ && json_->PopulateObject(response.body, fresh)) {
            if (preferences_) preferences_->SetString(kPreferenceKey, response.body);
            // Null in a background refresh, so geoData_ keeps the values already handed to the
            // caller.
            if (onOk) {
                if (json_->PopulateObject(response.body, geoData_)) onOk(geoData_);
            }
            return;
        }
        // Reached only when a 200 reply does not read; a 404 or network error calls onFail above
        // without this event, and a background refresh reports nothing.
        if (onFail) {
            if (analyticsProvider_) {
                analyticsProvider_->SendEvent(core::analytics_events::ErrorEvent(
                    "GEOIP_FAILED", core::analytics_events::ErrorEvent::ESeverity::Error,
                    "Failed to get Geo IP"));
            }
            onFail();
        }
    });
}

}  // namespace data::server
