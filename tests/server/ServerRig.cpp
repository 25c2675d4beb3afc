/*
 * Writes a game-data document into a temporary folder, starts a server on it and talks to that
 * server over loopback, through an HTTP client or bare sockets. Register, Login and Call all go
 * through Post, which signs the data and hands it to PostRaw. Start builds the settings afresh, so
 * a restart keeps the folder and document while the port may change; callers must ask for the port
 * each time. Log lines come in through a callback under a mutex, and Stored opens the database
 * file itself instead of asking the server.
 */
#include "server/ServerRig.h"

namespace servertest {

// A reply with result 2 and errorCode 803 gives "2/803"; an empty object gives "-99/-99".
std::string Outcome(const Json& reply) {
    return std::to_string(reply.value("result", -99)) + "/" + std::to_string(reply.value("errorCode", -99));
}

std::string Sign(const std::string& data, const std::string& key) {
    return platform::Digest::Md5Hex(data + key);
}

std::string PostChunked(int port, const std::string& path, const std::string& form) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        char size[32];
        // Chunk sizes are written in hexadecimal: a form of 26 bytes is announced as "1a".
        std::snprintf(size, sizeof(size), "%zx", form.size());
        // The whole form travels as one chunk, and the zero-sized chunk after it ends the body.
        // "Connection: close" matters to the read loop below, which stops only when the server
        // closes or an error occurs.
        const std::string request =
            "POST " + path +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n" +
            size + "\r\n" + form + "\r\n0\r\n\r\n";
        if (::send(sock, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            ssize_t n;
            while ((n = ::recv(sock, buffer, sizeof(buffer), 0)) > 0)
                reply.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(sock);
    // The body begins after the four bytes of the blank line that ends the headers. A failed
    // connect or a short send leaves the reply empty, so it ends here as an empty string too.
    const auto bodyStart = reply.find("\r\n\r\n");
    return bodyStart == std::string::npos ? std::string() : reply.substr(bodyStart + 4);
}

RawConnection::RawConnection(int port) : sock_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Without this limit, Send would block for good once the server stops reading and the socket
    // buffers are full.
    const timeval sendLimit{2, 0};
    ::setsockopt(sock_, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof(sendLimit));
    connected_ = ::connect(sock_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

RawConnection::~RawConnection() { ::close(sock_); }

bool RawConnection::Send(std::string_view bytes) {
    while (connected_ && !bytes.empty()) {
        const ssize_t sent = ::send(sock_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        // The kernel may take only part of the bytes, so the loop carries on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return connected_;
}

RawConnection::Received RawConnection::Read(std::chrono::milliseconds silence) {
    // 1500 ms becomes 1 s and 500000 µs. A zero `silence` would mean no limit at all, as the
    // socket option defines it.
    const timeval limit{static_cast<time_t>(silence.count() / 1000),
                        static_cast<suseconds_t>(silence.count() % 1000 * 1000)};
    ::setsockopt(sock_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    Received received;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(sock_, buffer, sizeof(buffer), 0);
        if (n > 0) {
            received.text.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        // A reset counts as closed just as an orderly end does. A timeout also returns a negative
        // count but with another errno, so `closed` stays false.
        received.closed = n == 0 || errno == ECONNRESET;
        return received;
    }
}

ServerRig::ServerRig() : ServerRig(Options{}) {}

ServerRig::ServerRig(Options options) : options_(std::move(options)) {
    documentFile_ = folder_.Path() / "document.json";
    // The temporary stream is flushed and closed at the end of this statement, so the document is
    // complete on disk before Start.
    std::ofstream(documentFile_, std::ios::binary) << options_.document;
    started_ = Start();
}

ServerRig::~ServerRig() = default;

std::filesystem::path ServerRig::DataDir() const { return folder_.Path() / "data"; }

server::ServerSettings ServerRig::Settings() const {
    server::ServerSettings settings;
    settings.signingKey = kSigningKey;
    settings.gameDataBundleName = "rig_document";
    settings.gameDataFile = documentFile_.string();
    settings.maxBodyBytes = options_.maxBodyBytes;
    settings.videoBoosterGems = options_.videoBoosterGems;
    return settings;
}

bool ServerRig::Restart() {
    // The old server must be gone first: Start constructs the new one before assigning it, and
    // both would otherwise hold the same data folder.
    server_.reset();
    started_ = Start();
    return started_;
}

Json ServerRig::Post(const std::string& route, const Json& parameters) {
    // Serialised once, so that the signature covers exactly the text that is sent.
    const std::string data = parameters.dump();
    return PostRaw(route, data, Sign(data));
}

Json ServerRig::PostRaw(const std::string& route, const std::string& data, const std::string& data2) {
    httplib::Client client("127.0.0.1", server_->Port());
    const httplib::Params form = {{"data", data}, {"data2", data2}};
    const auto result = client.Post(("/index.php/" + route).c_str(), form);
    if (!result) return nullptr;
    return Json::parse(result->body, nullptr, false);
}

Json ServerRig::Call(const Account& account, const std::string& route, Json parameters) {
    parameters["session"] = account.session;
    return Post(route, parameters);
}

ServerRig::Account ServerRig::Register(const std::string& device) {
    const Json reply = Post("User/Register", Json{{"device", device}});
    return Account{reply["player"]["id_user"].get<std::string>(), reply["session"].get<std::string>()};
}

ServerRig::Account ServerRig::Login(const Account& account) {
    const Json reply = Post("User/Login", Json{{"id_user", account.id}});
    return Account{account.id, reply["session"].get<std::string>()};
}

httplib::Result ServerRig::Get(const std::string& path) {
    httplib::Client client("127.0.0.1", server_->Port());
    return client.Get(path.c_str());
}

std::string ServerRig::Stored() {
    server::storage::SqliteDatabase db(DataDir() / server::storage::ServerStore::FileName);
    std::vector<std::string> tables;
    // The fixed order of tables and rows makes two results comparable. A table t with rows (1, a)
    // and (2, b) reads "t|1|a;|2|b;".
    auto names = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (names.Step()) tables.push_back(names.Text(0));
    std::string all;
    for (const auto& table : tables) {
        auto select = db.Prepare("SELECT * FROM " + table + " ORDER BY rowid");
        all += table;
        while (select.Step()) {
            for (int column = 0; column < select.Columns(); ++column) all += "|" + select.Text(column);
            all += ";";
        }
    }
    return all;
}

int ServerRig::LogCount(std::string_view line) {
    const std::lock_guard lock(logMutex_);
    return static_cast<int>(std::count(log_.begin(), log_.end(), line));
}

bool ServerRig::Start() {
    server::ServerOptions options;
    options.settings = Settings();
    options.dataDir = DataDir();
    // Reads `now` at each call, so a test moves the server's time by storing a new value.
    options.clock = [this] { return now.load(); };
    options.requestDeadline = options_.requestDeadline;
    options.log = [this](std::string_view line) {
        const std::lock_guard lock(logMutex_);
        log_.emplace_back(line);
    };
    server_ = std::make_unique<server::LocalGameServer>(std::move(options));
    return server_->Start();
}

}  // namespace servertest
