/*
 * Sends the server requests it must turn down and compares both the answer and the stored database
 * with what was there before. The first test starts from one accepted save and runs a table of bad
 * signatures, sessions, parameters, encodings and bucket paths against it. The second writes raw
 * bytes, with a valid save placed behind a refused request on the same connection. The third sends
 * compressed forms on either side of the body limit. Outcomes are reduced to short strings so that
 * a table row can state what it expects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ServerRig.h"

using servertest::Json;
using servertest::ServerRig;

namespace {

// Gives "result/errorCode", so an accepted save reads "1/99". A missing field shows as -99, and a
// reply that is not an object, including a discarded parse, becomes "not JSON" instead of
// throwing.
std::string RefusalOutcome(const Json& reply) {
    if (!reply.is_object()) return "not JSON";
    return std::to_string(reply.value("result", -99)) + "/" + std::to_string(reply.value("errorCode", -99));
}

// For plain GETs the status and body are the outcome, as in "404:Not found". The result is tested
// first because a failed request has no response to dereference.
std::string RefusalOutcome(const httplib::Result& result) {
    if (!result) return "no answer";
    return std::to_string(result->status) + ":" + result->body;
}

}  // namespace

// Every refusal answers its code and leaves the database exactly as it was.
TEST(ProtocolRefusal, EachRefusalAnswersItsCodeAndStoresNothing) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto stale = rig.Register();
    // Puts a known save in place, so that a refused request which wrote anyway would replace
    // "original".
    ASSERT_EQ(
        RefusalOutcome(rig.Call(stale, "Save/SaveData",
                                {{"data_time", "1700000000"}, {"data_name", "Save"}, {"body", "original"}})),
        "1/99");
    const auto account = rig.Login(stale);          // supersedes the first session
    const std::string rest = account.id.substr(5);  // past the entry point "index"
    // Builds the address from growing prefixes of what follows the entry point's length in the id.
    // For abcde12345 the rest is 12345 and the folders are 1/12/123/1234.
    const std::string tree = "/bucket/index/user_data/" + rest.substr(0, 1) + "/" + rest.substr(0, 2) + "/" +
                             rest.substr(0, 3) + "/" + rest.substr(0, 4) + "/" + account.id + "/";

    // Starts from parameters that would be accepted and replaces or adds the given keys. The time
    // is 100 seconds after the stored save, so a refusal cannot be put down to an older save.
    const auto save = [&](Json overrides) {
        Json parameters = {{"session", account.session},
                           {"data_time", "1700000100"},
                           {"data_name", "Save"},
                           {"body", "overwritten"}};
        for (const auto& [key, value] : overrides.items()) parameters[key] = value;
        return parameters;
    };
    const auto postSave = [&](Json overrides) {
        return RefusalOutcome(rig.Post("Save/SaveData", save(overrides)));
    };
    const auto sign = [](const Json& parameters, const std::string& key) {
        return servertest::Sign(parameters.dump(), key);
    };
    // The text alone is 65536 bytes, so the fields and signature around it push the form past
    // 65537, the announced length that the next test sees refused.
    const std::string big(64 * 1024, 'x');

    struct Row {
        const char* name;
        std::function<std::string()> act;
        std::string expected;
    };
    // The lambdas capture by reference and run later, in the loop below, so the rig, account and
    // helpers must outlive this table. Wrong signatures answer 0/10, while a correctly signed
    // request with a bad name or time answers 2/11.
    const std::vector<Row> rows = {
        {"signature made with another key",
         [&] {
             return RefusalOutcome(
                 rig.PostRaw("Save/SaveData", save({}).dump(), sign(save({}), "another-key")));
         },
         "0/10"},
        {"no signature", [&] { return RefusalOutcome(rig.PostRaw("Save/SaveData", save({}).dump(), "")); },
         "0/10"},
        {"signature of other parameters",
         [&] {
             // The key is the right one, but the signature covers the body "x" while the data sent
             // says "overwritten".
             return RefusalOutcome(rig.PostRaw("Save/SaveData", save({}).dump(),
                                               sign(save({{"body", "x"}}), "rig-signing-key")));
         },
         "0/10"},
        {"session superseded by a newer login",
         [&] {
             // Both sessions belong to the same user. This one was valid until the second login,
             // and it gets 101 where an unknown session gets 100.
             return postSave({{"session", stale.session}});
         },
         "0/101"},
        {"session never issued",
         [&] {
             return postSave({{"session", std::string(64, 'a')}});
         },
         "0/100"},
        {"no session",
         [&] {
             Json parameters = save({});
             // The key is removed before the request is signed, so the signature matches and the
             // absent session is what gets refused.
             parameters.erase("session");
             return RefusalOutcome(rig.Post("Save/SaveData", parameters));
         },
         "0/100"},
        {"data name climbing out",
         [&] {
             return postSave({{"data_name", "../Save"}});
         },
         "2/11"},
        {"data name with a slash",
         [&] {
             return postSave({{"data_name", "a/Save"}});
         },
         "2/11"},
        {"empty data name",
         [&] {
             return postSave({{"data_name", ""}});
         },
         "2/11"},
        {"data name too long",
         [&] {
             return postSave({{"data_name", std::string(65, 'S')}});
         },
         "2/11"},
        {"data name of the wrong kind",
         [&] {
             return postSave({{"data_name", Json{{"name", "Save"}}}});
         },
         "2/11"},
        {"data time not a number",
         [&] {
             return postSave({{"data_time", "12x"}});
         },
         "2/11"},
        {"negative data time",
         [&] {
             return postSave({{"data_time", "-5"}});
         },
         "2/11"},
        {"body over the limit, announced",
         [&] {
             return RefusalOutcome(rig.Post("Save/SaveData", save({{"body", big}})));
         },
         "0/11"},
        {"body of unannounced size",
         [&] {
             // The form itself is complete and correctly signed. What is wrong is the chunked
             // transfer, which gives no length up front.
             const std::string form = "data=" + httplib::detail::encode_query_param(save({}).dump()) +
                                      "&data2=" + sign(save({}), "rig-signing-key");
             return RefusalOutcome(
                 Json::parse(servertest::PostChunked(rig.Server().Port(), "/index.php/Save/SaveData", form),
                             nullptr, false));
         },
         "0/11"},
        {"fields in the URL query and an empty body",
         [&] {
             // The same signed fields, moved to the URL. The answer is the one for a missing
             // signature, so fields in the query do not count as sent.
             const std::string query = "?data=" + httplib::detail::encode_query_param(save({}).dump()) +
                                       "&data2=" + sign(save({}), "rig-signing-key");
             httplib::Client client("127.0.0.1", rig.Server().Port());
             const auto result = client.Post(("/index.php/Save/SaveData" + query).c_str(), "",
                                             "application/x-www-form-urlencoded");
             return result ? RefusalOutcome(Json::parse(result->body, nullptr, false)) : "no answer";
         },
         "0/10"},
        {"fields in a multipart form",
         [&] {
             const httplib::MultipartFormDataItems items = {
                 {"data", save({}).dump(), "", ""}, {"data2", sign(save({}), "rig-signing-key"), "", ""}};
             httplib::Client client("127.0.0.1", rig.Server().Port());
             const auto result = client.Post("/index.php/Save/SaveData", items);
             return result ? RefusalOutcome(Json::parse(result->body, nullptr, false)) : "no answer";
         },
         "0/10"},
        {"data nested too deeply",
         [&] {
             const std::string data = save({}).dump();
             // Cuts the closing brace off valid data, appends a "deep" key holding 1000 nested
             // arrays, and closes the object again. The text stays well-formed JSON and is signed
             // as sent, leaving its depth as the fault.
             const std::string deep = data.substr(0, data.size() - 1) + R"(,"deep":)" +
                                      std::string(1000, '[') + std::string(1000, ']') + "}";
             return RefusalOutcome(rig.PostRaw("Save/SaveData", deep, servertest::Sign(deep)));
         },
         "0/11"},
        {"data not a JSON object",
         [&] { return RefusalOutcome(rig.PostRaw("Save/SaveData", "[1]", servertest::Sign("[1]"))); },
         "0/11"},
        {"data not JSON",
         [&] { return RefusalOutcome(rig.PostRaw("Save/SaveData", "{oops", servertest::Sign("{oops"))); },
         "0/11"},
        {"unknown route", [&] { return RefusalOutcome(rig.Post("Save/Wipe", save({}))); }, "0/-1"},
        {"bucket path with a parent segment", [&] { return RefusalOutcome(rig.Get(tree + "../Save")); },
         "404:Not found"},
        {"bucket path with an encoded parent",
         [&] { return RefusalOutcome(rig.Get(tree + "%2e%2e%2fSave")); }, "404:Not found"},
        {"bucket path to the database",
         [&] { return RefusalOutcome(rig.Get("/bucket/../data/server.sqlite3")); }, "404:Not found"},
        {"bucket path with wrong prefixes",
         [&] {
             // The folders have the right lengths but do not match the id, so knowing the id is
             // not enough to form an address.
             return RefusalOutcome(rig.Get("/bucket/index/user_data/x/xx/xxx/xxxx/" + account.id + "/Save"));
         },
         "404:Not found"},
        {"bucket path with an empty segment",
         [&] { return RefusalOutcome(rig.Get("/bucket/index//user_data/" + tree.substr(24) + "Save")); },
         "404:Not found"},
        {"bucket path with a trailing slash", [&] { return RefusalOutcome(rig.Get(tree + "Save/")); },
         "404:Not found"},
        {"bucket path of another entry point",
         [&] { return RefusalOutcome(rig.Get("/bucket/other/user_data/" + tree.substr(24) + "Save")); },
         "404:Not found"},
    };
    // The snapshot is taken again for each row, so a stray write is reported under the row that
    // caused it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = rig.Stored();
        EXPECT_EQ(row.act(), row.expected);
        EXPECT_EQ(rig.Stored(), before);
    }
    // The untricked address still serves what was saved.
    EXPECT_EQ(RefusalOutcome(rig.Get(tree + "Save")), "200:original");
}

// A request the server turns down ends its connection: nothing the client sent past it is ever read as a
// request of its own, however the refused request framed it.
TEST(ProtocolRefusal, NothingSentPastARefusedRequestIsServed) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();
    // An acceptable save with a valid session, time and signature. If the server ever read it as a
    // request it would be stored, and the comparison at the end of the loop would show it.
    const std::string data = Json{
        {"session", account.session},
        {"data_time", "1700000100"},
        {"data_name", "Save"},
        {"body", "smuggled"}}.dump();
    const std::string form =
        "data=" + httplib::detail::encode_query_param(data) + "&data2=" + servertest::Sign(data);
    const std::string smuggled =
        "POST /index.php/Save/SaveData HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(form.size()) + "\r\n\r\n" + form;
    // Announces exactly the length of the hidden request, which makes that request the body of the
    // refused one.
    const std::string carried = "Content-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n";

    struct Row {
        const char* name;
        std::string head;  // sent first, in the same write as the request it carries
        const char* status;
    };
    // The rows differ in how the refused head frames what follows. The first announces 65537 bytes
    // but is followed by far fewer, so the answer must come without waiting for the rest. The
    // second has no length at all, and the last two declare the hidden request as their body.
    const std::vector<Row> rows = {
        {"body over the limit", "POST /index.php/Save/SaveData HTTP/1.1\r\nContent-Length: 65537\r\n\r\n",
         "413"},
        {"body of unannounced size",
         "POST /index.php/Save/SaveData HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "411"},
        {"body on a GET", "GET /json.gp HTTP/1.1\r\n" + carried, "400"},
        {"request line the library cannot parse", "POST /index.php/Save/SaveData HTTP/9.9\r\n" + carried,
         "400"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = rig.Stored();
        servertest::RawConnection connection(rig.Server().Port());
        ASSERT_TRUE(connection.Send(row.head + smuggled));
        const auto received = connection.Read(std::chrono::seconds(3));
        EXPECT_TRUE(received.closed);
        // rfind with position 0 can match only at the start, so this tests that the text begins
        // with the expected status line.
        EXPECT_EQ(received.text.rfind(std::string("HTTP/1.1 ") + row.status + " ", 0), 0u) << received.text;
        // Searching from position 1 skips that first status line. Another "HTTP/1.1" would mean
        // that a second response was sent.
        EXPECT_EQ(received.text.find("HTTP/1.1", 1), std::string::npos) << received.text;
        EXPECT_EQ(rig.Stored(), before);
    }
}

// The body limit holds for the form as it inflates, not only for the compressed bytes sent.
TEST(ProtocolRefusal, ACompressedBodyIsHeldToTheLimitAsItInflates) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();
    struct Row {
        const char* name;
        std::size_t bodyBytes;
        std::string expected;
    };
    // 256 * 1024 is 262144 repeated letters, four times 65536, yet such a run compresses to a
    // small fraction of that. The first row shows that a compressed form is accepted as such, so
    // the second is refused for its inflated size.
    const std::vector<Row> rows = {
        {"within the limit", 1000, "200:1/99"},
        {"past the limit once inflated", 256 * 1024, "413:0/11"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string data = Json{{"session", account.session},
                                      {"data_time", "1700000100"},
                                      {"data_name", "Save"},
                                      {"body", std::string(row.bodyBytes, 'x')}}
                                     .dump();
        httplib::Client client("127.0.0.1", rig.Server().Port());
        // Makes the client compress the request body before sending it.
        client.set_compress(true);
        const auto result = client.Post("/index.php/Save/SaveData",
                                        httplib::Params{{"data", data}, {"data2", servertest::Sign(data)}});
        ASSERT_TRUE(result);
        EXPECT_EQ(
            std::to_string(result->status) + ":" + RefusalOutcome(Json::parse(result->body, nullptr, false)),
            row.expected);
    }
    // Both rows save under the same name, so finding the 1000 letters of the first row shows that
    // the second stored nothing.
    const auto stored =
        rig.Call(account, "Save/LoadData", {{"data_name", "Save"}}).value("body", std::string());
    // Compared inside EXPECT_TRUE so that a failure prints a size and not the whole text.
    EXPECT_TRUE(stored == std::string(1000, 'x')) << stored.size() << " bytes stored";
}
