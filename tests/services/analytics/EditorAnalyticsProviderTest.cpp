/*
 * Runs a table of events through the editor provider and checks the text it formats for each and
 * whether it reports the event as taken.
 */
#include <gtest/gtest.h>

#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/LoginEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "services/analytics/EditorAnalyticsProvider.h"

namespace services::analytics {
namespace {

namespace ae = core::analytics_events;

// A design event joins its categories and name with slashes, then adds one line per parameter in
// key order and finally the value; with a bare name just the header is left. A resource event of
// type Substraction puts a minus before the amount, so 3 gems become "-3 gems".
TEST(EditorAnalyticsProvider, WritesOneLinePerKnownKind) {
    const struct {
        std::unique_ptr<ae::IEvent> event;
        // nullopt marks a kind that the provider does not write, here the login event.
        std::optional<std::string> line;
    } cases[] = {
        {std::make_unique<ae::DesignEvent>("pack_1",
                                           std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}},
                                           std::vector<std::string>{"InApps", "Server"}, 2.5f),
         "#Analytics# [Design -> InApps/Server/pack_1]\na:1\nb:2\n2.5"},
        {std::make_unique<ae::DesignEvent>("Opened"), "#Analytics# [Design -> Opened]"},
        {std::make_unique<ae::ResourceEvent>(ae::ResourceEvent::EType::Substraction, "Shop", "chair", 3,
                                             "gems"),
         "#Analytics# [Resource -> -3 gems in chair (Shop)"},
        {std::make_unique<ae::ErrorEvent>("E1", ae::ErrorEvent::ESeverity::Error, "boom"),
         "#Analytics# [Error -> E1: boom"},
        {std::make_unique<ae::BusinessEvent>("pack", "gems_1", 0.99f, "0,99 €", "EUR", "shop", "r", "s"),
         "#Analytics# [Business -> Purchased gems_1 (pack) for 0,99 € "},
        {std::make_unique<ae::LoginEvent>(), std::nullopt},
    };
    EditorAnalyticsProvider provider;
    for (const auto& c : cases) {
        EXPECT_EQ(EditorAnalyticsProvider::FormatLine(*c.event), c.line);
        // SendEvent must agree with FormatLine: it returns true exactly when there is a line.
        EXPECT_EQ(provider.SendEvent(*c.event), c.line.has_value());
    }
}

}  // namespace
}  // namespace services::analytics
