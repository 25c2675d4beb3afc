/*
 * Describes analytics events as readable text and writes that text to the debug log. SendEvent
 * relies on FormatLine for both the text and the decision whether the event is supported. No state
 * is kept, so events can be sent without calling Initialize first.
 */
#include "services/analytics/EditorAnalyticsProvider.h"

#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/debug/Debug.h"
#include "core/text/EnumerableExtensions.h"
#include "platform/log/TextForm.h"

namespace services::analytics {

namespace ae = core::analytics_events;

// Tests the event's concrete type kind by kind; absent optional texts are written as empty ones.
std::optional<std::string> EditorAnalyticsProvider::FormatLine(const ae::IEvent& event) {
    if (const auto* design = dynamic_cast<const ae::DesignEvent*>(&event)) {
        // Categories "Shop" and "Open" with the name "Buy" give "[Design -> Shop/Open/Buy]". The
        // slash before the name is added whenever a category list is present, even an empty one.
        std::string line = design->Categories
                               ? "#Analytics# [Design -> " +
                                     core::EnumerableExtensions::ToReadableString(*design->Categories, "/") +
                                     "/" + design->Name.value_or("") + "]"
                               : "#Analytics# [Design -> " + design->Name.value_or("") + "]";
        // Parameters follow as one "key:value" per line, and the numeric value, if set, comes last
        // on its own line, so a single event can span several log lines.
        if (design->Parameters) {
            for (const auto& [key, value] : *design->Parameters) line += "\n" + key + ":" + value;
        }
        if (design->Value) line += "\n" + platform::ToText(*design->Value);
        return line;
    }
    if (const auto* resource = dynamic_cast<const ae::ResourceEvent*>(&event)) {
        // Addition shows a plus and any other operation a minus: adding 50 of "Gold" starts with
        // "[Resource -> +50 Gold".
        const char* sign = resource->OperationType == ae::ResourceEvent::EType::Addition ? "+" : "-";
        return "#Analytics# [Resource -> " + std::string(sign) + platform::ToText(resource->ResourceAmount) +
               " " + resource->ResourceType.value_or("") + " in " + resource->ItemId.value_or("") + " (" +
               resource->ItemType.value_or("") + ")";
    }
    if (const auto* error = dynamic_cast<const ae::ErrorEvent*>(&event)) {
        return "#Analytics# [Error -> " + error->Name.value_or("") + ": " + error->Message.value_or("");
    }
    if (const auto* business = dynamic_cast<const ae::BusinessEvent*>(&event)) {
        return "#Analytics# [Business -> Purchased " + business->ItemId.value_or("") + " (" +
               business->ItemType.value_or("") + ") for " + business->PriceString.value_or("") + " ";
    }
    return std::nullopt;
}

bool EditorAnalyticsProvider::SendEvent(const ae::IEvent& event) {
    const auto line = FormatLine(event);
    // False tells the caller that this kind of event has no text form here; nothing is logged for
    // it.
    if (!line) return false;
    core::Debug::Log(*line);
    return true;
}

}  // namespace services::analytics
