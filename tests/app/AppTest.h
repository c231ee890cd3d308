#pragma once
// Test support for the HTTP interface: a real server on a free loopback port playing the
// page-test scene, and plain-socket clients that send exactly the bytes a test wants.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/EventHub.h"
#include "app/GameLoop.h"
#include "app/GameSetup.h"
#include "app/WebServer.h"
#include "engine/Game.h"
#include "support/PageTest.h"

namespace app_test {

inline std::string TestSceneDir() { return std::string(KOLVRANE_ASSETS_DIR) + "/../tests/app/scene"; }
inline std::string WebRoot() { return std::string(KOLVRANE_ASSETS_DIR) + "/web"; }

// The player's key of every test server, and the cookie that carries it.
inline const std::string kKey = "0123456789abcdef0123456789abcdef";
inline std::string KeyCookie(const std::string& key = kKey) { return "Cookie: kolvrane_key=" + key + "\r\n"; }
// A request as written with the player's cookie after its first line.
inline std::string WithKey(std::string request, const std::string& key = kKey) {
  const auto eol = request.find("\r\n");
  if (eol != std::string::npos) request.insert(eol + 2, KeyCookie(key));
  return request;
}

struct TestServerOptions {
  std::chrono::milliseconds pingInterval{15000};
  int frameRate = 60;
  std::string webRoot = WebRoot();
  std::string host = "127.0.0.1";  // the address bound; clients still connect over loopback
  std::chrono::milliseconds headerTime{5000};
  std::chrono::milliseconds bodyTime{5000};
  bool shippedGame = false;  // the whole game on the shipped scene instead of the page-test scene
};

// The page-test game served on 127.0.0.1 at a free port.
class TestServer {
 public:
  explicit TestServer(TestServerOptions options = {}) {
    engine::GameConfig config;
    config.random = std::make_unique<engine::SeededRandom>(1);
    if (options.shippedGame) {
      game_ = app::CreateGame(std::move(config));
    } else {
      config.sceneDir = TestSceneDir();
      game_ = testing_support::CreatePageTestGame(std::move(config));
    }
    game_->targetFrameRate = options.frameRate;
    loop_ = std::make_unique<app::GameLoop>(*game_, hub_);
    app::ServerOptions so;
    so.port = 0;
    so.host = options.host;
    so.webRoot = options.webRoot;
    so.pingInterval = options.pingInterval;
    so.headerTime = options.headerTime;
    so.bodyTime = options.bodyTime;
    so.key = kKey;
    server_ = std::make_unique<app::WebServer>(*loop_, hub_, so);
    std::string error;
    if (!server_->Bind(error)) throw std::runtime_error(error);
    loop_->Start();
    server_->Start();
  }
  ~TestServer() {
    loop_->Stop();
    server_->Stop();
  }
  int port() const { return server_->port(); }
  std::string host() const { return "127.0.0.1:" + std::to_string(port()); }
  std::string url() const { return server_->url(); }
  const std::string& key() const { return server_->key(); }
  app::GameLoop& loop() { return *loop_; }
  app::EventHub& hub() { return hub_; }
  // Runs on the game thread and waits, so a test can read or poke the game safely.
  template <class F>
  void OnGame(F f) {
    auto r = loop_->Call([&f](engine::Game& g) { f(g); });
    if (!r.ok()) throw std::runtime_error(r.error);
  }

 private:
  std::unique_ptr<engine::Game> game_;
  app::EventHub hub_;
  std::unique_ptr<app::GameLoop> loop_;
  std::unique_ptr<app::WebServer> server_;
};

inline int Connect(int port) {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) throw std::runtime_error("socket failed");
  int yes = 1;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    throw std::runtime_error("connect failed");
  }
  return s;
}

inline void SendAll(int s, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = send(s, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) throw std::runtime_error("send failed");
    sent += static_cast<std::size_t>(n);
  }
}

struct Response {
  int status = 0;
  std::size_t wireBytes = 0;  // all that came back, head and body as sent
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

// Sends `request` as written on a fresh connection and reads the answer.
inline Response RawRequest(int port, const std::string& request, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  const int s = Connect(port);
  SendAll(s, request);
  std::string raw;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Response r;
  std::size_t headEnd = std::string::npos;
  std::size_t want = std::string::npos;
  for (;;) {
    if (headEnd == std::string::npos && (headEnd = raw.find("\r\n\r\n")) != std::string::npos) {
      const std::string head = raw.substr(0, headEnd);
      r.status = std::stoi(head.substr(head.find(' ') + 1, 3));
      std::size_t pos = head.find("\r\n");
      while (pos != std::string::npos && pos < head.size()) {
        const std::size_t next = head.find("\r\n", pos + 2);
        const std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
          std::string name = line.substr(0, colon);
          for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          r.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        pos = next;
      }
      if (r.headers.count("content-length")) want = headEnd + 4 + std::stoul(r.headers["content-length"]);
    }
    if (want != std::string::npos && raw.size() >= want) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{s, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[8192];
    const ssize_t n = recv(s, buf, sizeof buf, 0);
    if (n <= 0) break;
    raw.append(buf, static_cast<std::size_t>(n));
  }
  close(s);
  r.wireBytes = raw.size();
  if (headEnd != std::string::npos) r.body = raw.substr(headEnd + 4, want == std::string::npos ? std::string::npos : want - headEnd - 4);
  return r;
}

// A request from the player's page: right Host, same-site Origin, JSON, the key's cookie.
inline std::string Post(const std::string& host, const std::string& path, const std::string& body,
                        const std::string& extraHeaders = "", const std::string& key = kKey) {
  return "POST " + path + " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + KeyCookie(key) + extraHeaders + "\r\n" + body;
}

inline std::string Get(const std::string& host, const std::string& path, const std::string& key = kKey) {
  return "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n" + KeyCookie(key) + "\r\n";
}

// One kept-alive connection, as a browser keeps one.
class KeepAlive {
 public:
  explicit KeepAlive(int port) : port_(port) {}
  ~KeepAlive() { Close(); }

  void SendGet(const std::string& host, const std::string& path) {
    Open();
    SendAll(socket_, "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n" + KeyCookie() + "\r\n");
  }
  void Send(const std::string& host, const std::string& path, const std::string& body) {
    Open();
    SendAll(socket_, "POST " + path + " HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n" + KeyCookie() + "\r\n" + body);
  }
  // Reads one response; returns its status.
  int Receive() {
    for (;;) {
      const auto head = buffer_.find("\r\n\r\n");
      if (head != std::string::npos) {
        const auto cl = buffer_.find("Content-Length: ");
        const std::size_t length = cl < head ? std::stoul(buffer_.substr(cl + 16)) : 0;
        if (buffer_.size() >= head + 4 + length) {
          const int status = std::stoi(buffer_.substr(9, 3));
          const bool close = buffer_.substr(0, head).find("Connection: close") != std::string::npos;
          buffer_.erase(0, head + 4 + length);
          if (close) Close();
          return status;
        }
      }
      char buf[4096];
      pollfd p{socket_, POLLIN, 0};
      const ssize_t n = poll(&p, 1, 10000) == 1 ? recv(socket_, buf, sizeof buf, 0) : -1;
      if (n <= 0) {
        Close();
        return 0;
      }
      buffer_.append(buf, static_cast<std::size_t>(n));
    }
  }

  // How many times a connection was opened: 1 while the first one lasts.
  int connections() const { return connections_; }

 private:
  void Open() {
    if (socket_ >= 0) return;
    socket_ = Connect(port_);
    ++connections_;
  }
  void Close() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    buffer_.clear();
  }
  int port_;
  int socket_ = -1;
  int connections_ = 0;
  std::string buffer_;
};

struct SseEvent {
  std::string event;  // empty for a comment
  std::string data;   // the comment's text for a comment
};

// Reads an event stream over a plain socket, undoing the chunked framing and any gzip.
class SseClient {
 public:
  // `extraHeaders`: lines ending in CRLF; without an Accept-Encoding the stream comes plain.
  SseClient(int port, const std::string& host, const std::string& extraHeaders = "", const std::string& key = kKey)
      : socket_(Connect(port)) {
    SendAll(socket_, "GET /api/events HTTP/1.1\r\nHost: " + host + "\r\nAccept: text/event-stream\r\n" +
                         KeyCookie(key) + extraHeaders + "\r\n");
  }
  ~SseClient() {
    close(socket_);
    if (zipped_) inflateEnd(&z_);
  }
  SseClient(const SseClient&) = delete;
  SseClient& operator=(const SseClient&) = delete;

  // The response head once it has arrived ("" before).
  const std::string& head() const { return head_; }

  // The next event or comment, or nothing within `timeout`.
  std::optional<SseEvent> Next(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      if (auto e = Parse()) return e;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p{socket_, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char buf[65536];
      const ssize_t n = recv(socket_, buf, sizeof buf, 0);
      if (n <= 0) {
        ended_ = true;
        return std::nullopt;
      }
      wireBytes_ += static_cast<std::size_t>(n);
      raw_.append(buf, static_cast<std::size_t>(n));
    }
  }
  // The next event that is not a comment.
  std::optional<SseEvent> NextEvent(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      auto e = Next(left);
      if (!e || !e->event.empty()) return e;
    }
  }
  // True once the server ended the stream (its last chunk came, or the connection closed).
  bool ended() const { return ended_ || finished_; }
  // A compressed stream: whether it ended whole, its trailer checked.
  bool zipped() const { return zipped_; }
  bool zipEnded() const { return zipEnded_; }
  // Bytes read off the connection so far.
  std::size_t wireBytes() const { return wireBytes_; }

 private:
  std::optional<SseEvent> Parse() {
    if (head_.empty()) {
      const auto end = raw_.find("\r\n\r\n");
      if (end == std::string::npos) return std::nullopt;
      head_ = raw_.substr(0, end + 4);
      raw_.erase(0, end + 4);
      if (head_.find("Content-Encoding: gzip\r\n") != std::string::npos) {
        zipped_ = true;
        if (inflateInit2(&z_, 16 + 15) != Z_OK) throw std::runtime_error("inflateInit2 failed");
      }
    }
    // De-chunk everything complete so far.
    for (;;) {
      const auto lineEnd = raw_.find("\r\n");
      if (lineEnd == std::string::npos) break;
      const std::size_t size = std::stoul(raw_.substr(0, lineEnd), nullptr, 16);
      if (size == 0) {
        finished_ = true;
        raw_.clear();
        break;
      }
      if (raw_.size() < lineEnd + 2 + size + 2) break;
      if (zipped_) Inflate(raw_.substr(lineEnd + 2, size));
      else text_ += raw_.substr(lineEnd + 2, size);
      raw_.erase(0, lineEnd + 2 + size + 2);
    }
    const auto end = text_.find("\n\n");
    if (end == std::string::npos) return std::nullopt;
    const std::string block = text_.substr(0, end);
    text_.erase(0, end + 2);
    SseEvent e;
    std::size_t pos = 0;
    while (pos <= block.size()) {
      const auto nl = block.find('\n', pos);
      const std::string line = block.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
      if (line.rfind("event: ", 0) == 0) e.event = line.substr(7);
      else if (line.rfind("data: ", 0) == 0) e.data += line.substr(6);
      else if (line.rfind(":", 0) == 0 && e.event.empty()) e.data = line.substr(1);
      if (nl == std::string::npos) break;
      pos = nl + 1;
    }
    return e;
  }

  void Inflate(const std::string& in) {
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z_.avail_in = static_cast<uInt>(in.size());
    while (z_.avail_in > 0 && !zipEnded_) {
      char out[65536];
      z_.next_out = reinterpret_cast<Bytef*>(out);
      z_.avail_out = sizeof out;
      const int rc = inflate(&z_, Z_SYNC_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) throw std::runtime_error("the stream is not valid gzip");
      text_.append(out, sizeof out - z_.avail_out);
      if (rc == Z_STREAM_END) zipEnded_ = true;
      if (rc == Z_BUF_ERROR) break;
    }
  }

  int socket_;
  std::string raw_, text_, head_;
  bool ended_ = false, finished_ = false;
  bool zipped_ = false, zipEnded_ = false;
  std::size_t wireBytes_ = 0;
  z_stream z_{};
};

// Connections that hold the server's room, none with the player's key: `each` of headers sent a
// byte at a time, of half a body, of silence and of event streams. Each reconnects when the server
// drops it.
class HostileClients {
 public:
  HostileClients(int port, const std::string& host, int each)
      : port_(port),
        slowHead_("GET /api/state HTTP/1.1\r\nHost: " + host + "\r\nX-Pad: " + std::string(4000, 'p')),
        halfBody_("POST /api/tap HTTP/1.1\r\nHost: " + host +
                  "\r\nContent-Type: application/json\r\nContent-Length: 8000\r\n\r\n" + std::string(4000, ' ')),
        keylessStream_("GET /api/events HTTP/1.1\r\nHost: " + host + "\r\nAccept: text/event-stream\r\n\r\n") {
    for (Kind k : {Trickle, HalfBody, Silent, Stream})
      for (int i = 0; i < each; ++i) attackers_.push_back({k});
    for (auto& a : attackers_) Open(a);
  }
  ~HostileClients() {
    for (auto& a : attackers_) close(a.socket);
  }
  HostileClients(const HostileClients&) = delete;
  HostileClients& operator=(const HostileClients&) = delete;

  // One round: the dropped reconnect, the tricklers send a byte more.
  void Pass() {
    std::vector<pollfd> polls;
    for (const auto& a : attackers_) polls.push_back({a.socket, POLLIN, 0});
    poll(polls.data(), polls.size(), 0);
    for (std::size_t i = 0; i < attackers_.size(); ++i) {
      Attacker& a = attackers_[i];
      if (polls[i].revents) {
        close(a.socket);
        Open(a);
      } else if (a.kind == Trickle && a.sent < slowHead_.size()) {
        a.sent += static_cast<std::size_t>(std::max<ssize_t>(0, send(a.socket, &slowHead_[a.sent], 1, MSG_NOSIGNAL)));
      }
    }
  }
  std::size_t connections() const { return connections_; }

 private:
  enum Kind { Trickle, HalfBody, Silent, Stream };
  struct Attacker {
    Kind kind;
    int socket = -1;
    std::size_t sent = 0;
  };
  void Open(Attacker& a) {
    a.socket = Connect(port_);
    a.sent = 0;
    ++connections_;
    if (a.kind == HalfBody) send(a.socket, halfBody_.data(), halfBody_.size(), MSG_NOSIGNAL);
    if (a.kind == Stream) send(a.socket, keylessStream_.data(), keylessStream_.size(), MSG_NOSIGNAL);
  }
  int port_;
  std::string slowHead_, halfBody_, keylessStream_;
  std::vector<Attacker> attackers_;
  std::size_t connections_ = 0;
};

}  // namespace app_test
