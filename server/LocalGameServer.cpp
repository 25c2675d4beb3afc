#include "server/LocalGameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "data/errors/ErrorCodes.h"
#include "server/BoundedHttpServer.h"
#include "server/gamedata/GameDataDocument.h"
#include "server/protocol/GeoIpRecord.h"
#include "server/protocol/RecordJson.h"
#include "server/protocol/Reply.h"

namespace server {

namespace {

using data::errors::ErrorCodes;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr int kListenBacklog = 128;
// What a request may send besides its body: the request line and headers of any client of this server
// take a few hundred bytes.
constexpr std::size_t kHeaderBytes = 64 * 1024;

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Every refusal ends its connection: the rest of what the client sent (an unread body, say) is never
// taken for a request of its own.
void Refuse(httplib::Response& res, int status) {
    res.status = status;
    res.set_header("Connection", "close");
    res.set_content(protocol::Reply::Fatal(ErrorCodes::BadParameters).Text(), kJson);
}

// A POST body that is too large, or whose size is not announced, is refused before any of it is read. No
// other request carries a body: the server reads none for them, so one announced there is refused too.
httplib::Server::HandlerResponse CheckBodySize(const httplib::Request& req, httplib::Response& res,
                                               std::int64_t maxBytes) {
    const std::string encoding = req.get_header_value("Transfer-Encoding");
    const std::string length = req.get_header_value("Content-Length");
    if (req.method != "POST") {
        if (encoding.empty() && (length.empty() || length == "0"))
            return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res, 400);
        return httplib::Server::HandlerResponse::Handled;
    }
    std::int64_t bytes = -1;
    const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (!encoding.empty() || length.empty() || ec != std::errc() || end != length.data() + length.size() ||
        bytes < 0) {
        Refuse(res, 411);
        return httplib::Server::HandlerResponse::Handled;
    }
    if (bytes > maxBytes) {
        Refuse(res, 413);
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

enum class BodyRead { Whole, Failed, TooLarge };

// The call's fields, from the form in the body alone. The library's own form parsing would add the URL
// query's fields and refuse every form over its fixed 8 KiB, far below the server's body limit, which the
// pre-routing check has already enforced on the bytes sent; a compressed body is held to it again as it
// inflates.
BodyRead ReadBodyForm(const httplib::Request& req, const httplib::ContentReader& reader, std::size_t maxBytes,
                      httplib::Params& fields) {
    if (req.is_multipart_form_data()) {
        // Not a form the client sends: read past it, so the connection stays usable, and give no fields.
        const auto skip = [](const auto&...) { return true; };
        return reader(skip, skip) ? BodyRead::Whole : BodyRead::Failed;
    }
    std::string body;
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t length) {
        tooLarge = length > maxBytes - body.size();
        if (!tooLarge) body.append(data, length);
        return !tooLarge;
    });
    if (tooLarge) return BodyRead::TooLarge;
    if (!read) return BodyRead::Failed;
    if (req.get_header_value("Content-Type").rfind(kForm, 0) == 0)
        httplib::detail::parse_query_text(body, fields);
    return BodyRead::Whole;
}

std::string FieldValue(const httplib::Params& fields, const std::string& name) {
    const auto it = fields.find(name);
    return it == fields.end() ? std::string() : it->second;
}

}  // namespace

LocalGameServer::LocalGameServer(ServerOptions options) : options_(std::move(options)), log_(options_.log) {}

LocalGameServer::~LocalGameServer() { Stop(); }

bool LocalGameServer::Fail(std::string error) {
    error_ = std::move(error);
    log_.Write("#Server# cannot start: " + error_);
    http_.reset();
    processor_.reset();
    return false;
}

bool LocalGameServer::Start() {
    if (IsRunning()) return true;
    error_.clear();
    const ServerSettings& settings = options_.settings;
    if (const std::string invalid = settings.Validate(); !invalid.empty()) return Fail(invalid);

    std::string error;
    auto document =
        gamedata::GameDataDocument::Load(settings.gameDataFile, settings.gameDataBundleName, error);
    if (!document) return Fail(error);
    std::unique_ptr<storage::ServerStore> store;
    try {
        store = std::make_unique<storage::ServerStore>(options_.dataDir);
    } catch (const storage::StorageError& e) {
        return Fail(e.what());
    }
    auto clock = options_.clock ? options_.clock : RequestProcessor::Clock(&SystemSeconds);
    processor_ = std::make_unique<RequestProcessor>(settings, std::move(*document), std::move(store),
                                                    std::move(clock), log_);

    http_ = std::make_unique<BoundedHttpServer>(ConnectionLimits{
        options_.requestDeadline, static_cast<std::size_t>(settings.maxBodyBytes) + kHeaderBytes});
    const std::size_t threads = static_cast<std::size_t>(std::max(1, options_.threads));
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Without SO_REUSEPORT, the library's default: a port another server holds must fail to bind rather
    // than share its connections with it.
    auto boundSocket = std::make_shared<std::atomic<socket_t>>(INVALID_SOCKET);
    http_->set_socket_options([boundSocket](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        boundSocket->store(sock);
    });
    // Replies go out at once rather than waiting on the peer's delayed acknowledgement, and a client keeps
    // its connection instead of reconnecting every few requests into the library's short listen backlog.
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(1000);
    Route();
    port_ = options_.port == 0 ? http_->bind_to_any_port(kHost)
                               : (http_->bind_to_port(kHost, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        port_ = 0;
        return Fail("cannot bind " + std::string(kHost) + ":" + std::to_string(options_.port));
    }
    // The library listens with a backlog of 5: a burst of new connections beyond it has its handshakes
    // dropped and retried a second or more later, long enough for clients to time out. Listening again
    // on the bound socket only widens the queue.
    if (const socket_t sock = boundSocket->load(); sock != INVALID_SOCKET) ::listen(sock, kListenBacklog);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Stop must not run before the listener does, or it would wait for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!http_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!http_->is_running()) {
        thread_.join();
        return Fail("the listener did not start");
    }
    log_.Write("#Server# listening on " + ServerBaseUrl());
    return true;
}

void LocalGameServer::Route() {
    const ServerSettings& settings = processor_->Settings();
    http_->set_payload_max_length(static_cast<std::size_t>(settings.maxBodyBytes));
    const std::int64_t maxBytes = settings.maxBodyBytes;
    http_->set_pre_routing_handler([maxBytes](const httplib::Request& req, httplib::Response& res) {
        return CheckBodySize(req, res, maxBytes);
    });
    // The library's own errors end the connection as refusals do: after a malformed request, what follows
    // cannot be trusted to start one. Only a plain miss leaves nothing of the request unread.
    http_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "POST" && res.status == 413) Refuse(res, 413);
        if (res.status != 404) res.set_header("Connection", "close");
    });

    RequestProcessor* processor = processor_.get();
    // The entry point is letters, digits and '_' only, so it can stand in the pattern as it is.
    const std::string post = R"((?:/[A-Za-z0-9_-]+)?/)" + settings.entryPoint + R"(\.php/(.+))";
    const auto maxBody = static_cast<std::size_t>(maxBytes);
    http_->Post(post, [processor, maxBody](const httplib::Request& req, httplib::Response& res,
                                           const httplib::ContentReader& reader) {
        httplib::Params fields;
        if (const BodyRead read = ReadBodyForm(req, reader, maxBody, fields); read != BodyRead::Whole) {
            Refuse(res, read == BodyRead::TooLarge ? 413 : 400);
            return;
        }
        res.set_content(
            processor->Post(req.matches[1].str(), FieldValue(fields, "data"), FieldValue(fields, "data2")),
            kJson);
    });
    http_->Get(std::string(BucketRoot) + "(.+)",
               [processor](const httplib::Request& req, httplib::Response& res) {
                   const std::string path = req.matches[1].str();
                   const auto& document = processor->Document();
                   if (path == document.BundleName()) {
                       res.set_content(document.Text(), kJson);
                       return;
                   }
                   if (auto body = processor->SaveCopy(path)) {
                       res.set_content(std::move(*body), "text/plain");
                       return;
                   }
                   res.status = 404;
                   res.set_content("Not found", "text/plain");
               });
    const std::string geoIp = protocol::ToJson(protocol::GeoIpRecord{}).dump();
    http_->Get("/json.gp",
               [geoIp](const httplib::Request&, httplib::Response& res) { res.set_content(geoIp, kJson); });
}

void LocalGameServer::Stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    if (http_) log_.Write("#Server# stopped");
    http_.reset();
    processor_.reset();
}

bool LocalGameServer::IsRunning() const { return http_ && http_->is_running(); }

std::string LocalGameServer::ServerBaseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + "/";
}

std::string LocalGameServer::BucketUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + BucketRoot;
}

std::string LocalGameServer::GeoIpUrl() const { return ServerBaseUrl(); }

}  // namespace server
