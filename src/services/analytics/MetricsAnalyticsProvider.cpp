/*
 * Translates analytics events into calls on the product-analytics SDK, adapting names, prices,
 * currencies and error texts on the way. SendEvent picks the call by the event's concrete type and
 * uses the local helpers to build names and map enums. A missing SDK turns Initialize and
 * SendEvent into no-ops, and the settings are consulted at each send, so a change there takes
 * effect on the next event.
 */
#include "services/analytics/MetricsAnalyticsProvider.h"

#include <stdexcept>

#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/analytics_events/VideoAdEvent.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsTexts.h"
#include "services/analytics/ErrorMessageCut.h"
#include "services/analytics/PriceMinorUnits.h"
#include "services/analytics/VideoAdEventNames.h"

namespace services::analytics {

namespace ae = core::analytics_events;
using platform::outside::ErrorSeverity;
using platform::outside::ResourceFlow;

namespace {

// Joins the categories and the name with colons: "Shop", "Open" and name "Buy" give
// "Shop:Open:Buy". Without categories the name stands alone.
std::string DesignName(const ae::DesignEvent& event) {
    std::string name;
    if (event.Categories) {
        for (const auto& category : *event.Categories) name += category + ":";
    }
    return name + event.Name.value_or("");
}

// Builds a colon-separated path of action, provider (for Saw only), zone and name. Provider "X",
// zone "Shop" and name "Coins" give the action text followed by ":X:Shop:Coins"; statistics
// actions put "Statistics" where the zone would be.
std::string VideoName(const ae::VideoAdEvent& event) {
    std::string name = VideoActionName(event.action);
    if (event.action == ae::VideoAdEvent::VIDEO_AD_EVENT_ACTION::Saw)
        name += ":" + event.adProvider.value_or("");
    name += ":" + (IsStatisticsAction(event.action) ? std::string("Statistics") : event.zone.value_or(""));
    return name + ":" + event.Name.value_or("");
}

ResourceFlow FlowOf(ae::ResourceEvent::EType type) {
    switch (type) {
        case ae::ResourceEvent::EType::Addition:
            return ResourceFlow::Source;
        case ae::ResourceEvent::EType::Substraction:
            return ResourceFlow::Sink;
    }
    // Reached only by a value outside the two enumerators. SendEvent does not catch this, so the
    // exception goes on to its caller.
    throw std::invalid_argument("unknown resource flow " + std::to_string(static_cast<int>(type)));
}

ErrorSeverity SeverityOf(ae::ErrorEvent::ESeverity severity) {
    switch (severity) {
        case ae::ErrorEvent::ESeverity::Info:
            return ErrorSeverity::Info;
        case ae::ErrorEvent::ESeverity::Warning:
            return ErrorSeverity::Warning;
        case ae::ErrorEvent::ESeverity::Error:
            return ErrorSeverity::Error;
        case ae::ErrorEvent::ESeverity::Critical:
            return ErrorSeverity::Critical;
        case ae::ErrorEvent::ESeverity::Debug:
            return ErrorSeverity::Debug;
    }
    // Unlike FlowOf, an unknown severity does not throw: it is reported as Error, so the message
    // still gets through.
    return ErrorSeverity::Error;
}

}  // namespace

MetricsAnalyticsProvider::MetricsAnalyticsProvider(
    std::shared_ptr<platform::outside::IProductAnalyticsSdk> sdk,
    std::shared_ptr<const ae::AnalyticsSettings> settings)
    : sdk_(std::move(sdk)), settings_(std::move(settings)) {
    if (!sdk_)
        platform::Log::Warning(
            "#Analytics# MetricsAnalyticsProvider has no outside SDK bound; it stays disabled");
}

void MetricsAnalyticsProvider::Initialize() {
    if (!sdk_) return;
    sdk_->Initialize();
    // Runs after the SDK's own Initialize and takes entries by reference, so the assignment below
    // changes the entry itself. Names that contain a letter are left as they are.
    for (auto& currency : sdk_->ResourceCurrencies()) {
        if (HasLetter(currency)) continue;
        const auto cleaned = LettersOnly(currency);
        platform::Log::Warning("#Analytics# Resource currency \"" + currency +
                               "\" is not valid for the product-analytics service; using \"" + cleaned +
                               "\"");
        currency = cleaned;
    }
}

bool MetricsAnalyticsProvider::SendEvent(const ae::IEvent& event) {
    // Missing settings count as enabled. Disabled analytics still answer true, so the caller
    // cannot tell a dropped event from a sent one.
    if (!sdk_ || (settings_ && !settings_->areAnalyticsEnabled())) return true;
    if (const auto* design = dynamic_cast<const ae::DesignEvent*>(&event)) {
        sdk_->AddDesignEvent(DesignName(*design), design->Value);
    } else if (const auto* business = dynamic_cast<const ae::BusinessEvent*>(&event)) {
        // The service is given the price as whole minor units: 4.99 is passed as 499.
        sdk_->AddBusinessEvent(business->Currency.value_or(""), PriceMinorUnits(business->Price),
                               business->ItemType.value_or(""), CleanItemId(business->ItemId),
                               business->Screen.value_or(""), business->Receipt.value_or(""),
                               business->Signature.value_or(""));
    } else if (const auto* resource = dynamic_cast<const ae::ResourceEvent*>(&event)) {
        sdk_->AddResourceEvent(FlowOf(resource->OperationType),
                               LettersOnly(resource->ResourceType.value_or("")),
                               static_cast<float>(resource->ResourceAmount), resource->ItemType.value_or(""),
                               resource->ItemId.value_or(""));
    } else if (const auto* error = dynamic_cast<const ae::ErrorEvent*>(&event)) {
        // The cut changes its argument and the incoming event is const, so it works on a copy. A
        // message of 9000 ASCII characters is sent as its first 8191; one of exactly 8192 goes out
        // whole.
        ae::ErrorEvent cut = *error;
        CutErrorMessage(cut);
        sdk_->AddErrorEvent(SeverityOf(cut.Severity), cut.Message.value_or(""));
    } else if (const auto* video = dynamic_cast<const ae::VideoAdEvent*>(&event)) {
        sdk_->AddDesignEvent(VideoName(*video), std::nullopt);
    }
    // Kinds matched by no branch end here too, with nothing sent.
    return true;
}

}  // namespace services::analytics
