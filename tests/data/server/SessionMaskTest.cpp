/*
 * Runs a table of texts through MaskSession and compares each result whole, so a change outside a
 * session value fails too.
 */
#include <gtest/gtest.h>

#include "data/server/SessionMask.h"

using data::server::MaskSession;

TEST(SessionMask, ReplacesEverySessionValueAndKeepsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only a key called session counts, not a value, and spacing around the colon survives; a bare
    // number or an unterminated string still becomes a complete "***".
    const Case cases[] = {
        {R"({"a":1,"session":"abc","b":2})", R"({"a":1,"session":"***","b":2})"},
        {R"({"session" : "with \"quote\" inside","x":0})", R"({"session" : "***","x":0})"},
        {R"({"player":{"session":"s1"},"session":"s2"})", R"({"player":{"session":"***"},"session":"***"})"},
        {R"({"session":12345})", R"({"session":"***"})"},
        {R"({"name":"session","v":1})", R"({"name":"session","v":1})"},
        {R"(no json at all)", R"(no json at all)"},
        {R"({"session":"unterminated)", R"({"session":"***")"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskSession(c.in), c.out) << c.in;
}
