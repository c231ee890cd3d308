#include "app/WebServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "app/EventHub.h"
#include "app/GameLoop.h"

namespace app {

namespace fs = std::filesystem;
using Handled = httplib::Server::HandlerResponse;

namespace {

// The shared library keeps its own, far smaller, backlog; a burst of the page's connections must
// not be dropped.
constexpr int kListenBacklog = 128;

// The library reads any number of header lines; a request whose headers pass this is refused.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

// The whole scene, built once per scene version and shared by every reader and new stream; shared,
// so a call that timed out can still run safely.
struct SceneCache {
  std::mutex mutex;
  std::uint64_t version = 0;
  std::shared_ptr<const std::string> data;

  // Any thread: the copy, if it is of `version`.
  std::shared_ptr<const std::string> Find(std::uint64_t wanted) {
    std::lock_guard lock(mutex);
    return data && version == wanted ? data : nullptr;
  }
};

// On the game thread. The loop pushes the changes before each call, so the first change after it
// bumps the version: a version names one state of the scene.
std::shared_ptr<const std::string> SharedScene(SceneCache& cache, const engine::Game& g) {
  if (auto found = cache.Find(g.scene.version())) return found;
  auto built = std::make_shared<const std::string>(SceneEventData(g));
  std::lock_guard lock(cache.mutex);
  cache.data = built;
  cache.version = g.scene.version();
  return built;
}

// The method each of the game's paths answers to.
const char* PathMethod(const std::string& path) {
  if (path == "/api/state" || path == "/api/events") return "GET";
  if (path == "/api/tap" || path == "/api/input" || path == "/api/slider") return "POST";
  return nullptr;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool IsIpv4(const std::string& s) {
  in_addr a{};
  return inet_pton(AF_INET, s.c_str(), &a) == 1;
}

bool IsIpv6(const std::string& s) {
  in6_addr a{};
  return inet_pton(AF_INET6, s.c_str(), &a) == 1;
}

bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  in_addr a{};
  return inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

bool IsWildcard(const std::string& host) { return host == "0.0.0.0" || host == "::" || host.empty(); }

// "host:port" with IPv6 literals in brackets, as browsers write it.
std::string Authority(const std::string& host, int port) {
  const std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return h + ":" + std::to_string(port);
}

// Splits a Host value into its name (brackets kept off) and port; -1 when no port is given.
bool SplitHost(const std::string& value, std::string& name, int& port) {
  port = -1;
  std::string rest;
  if (!value.empty() && value[0] == '[') {
    const auto close = value.find(']');
    if (close == std::string::npos) return false;
    name = value.substr(1, close - 1);
    rest = value.substr(close + 1);
    if (!IsIpv6(name)) return false;
  } else {
    const auto colon = value.find(':');
    name = value.substr(0, colon);
    if (colon != std::string::npos) rest = value.substr(colon);
  }
  if (rest.empty()) return !name.empty();
  if (rest[0] != ':' || rest.size() < 2 || rest.size() > 6) return false;
  int p = 0;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] < '0' || rest[i] > '9') return false;
    p = p * 10 + (rest[i] - '0');
  }
  port = p;
  return !name.empty();
}

void JsonError(httplib::Response& res, int status, const std::string& message) {
  res.status = status;
  res.set_content(Dump({{"error", message}}), "application/json");
}

const char* ContentType(const fs::path& file) {
  static const std::pair<const char*, const char*> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".txt", "text/plain; charset=utf-8"},
  };
  const std::string ext = Lower(file.extension().string());
  for (const auto& [e, type] : kTypes)
    if (ext == e) return type;
  return "application/octet-stream";
}

// A request path names a file under the web root only by plain segments: no empty, dot or hidden
// segment, no backslash or NUL. Anything else is not ours to serve.
std::optional<fs::path> WebPath(const std::string& requestPath) {
  if (requestPath.empty() || requestPath[0] != '/') return std::nullopt;
  const std::string p = requestPath == "/" ? "/index.html" : requestPath;
  fs::path rel;
  std::size_t start = 1;
  while (start <= p.size()) {
    const std::size_t slash = p.find('/', start);
    const std::string seg = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg.empty() || seg[0] == '.' || seg.find_first_of(std::string("\\\0", 2)) != std::string::npos)
      return std::nullopt;
    rel /= seg;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return rel;
}

bool Within(const fs::path& root, const fs::path& file) {
  auto r = root.begin();
  auto f = file.begin();
  for (; r != root.end(); ++r, ++f)
    if (f == file.end() || *r != *f) return false;
  return f != file.end();
}

// Why a port could not be taken: httplib only says that it failed.
std::string BindFailure(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
    return "cannot resolve the host '" + host + "': " + gai_strerror(rc);
  std::string reason = "cannot bind";
  for (addrinfo* a = found; a; a = a->ai_next) {
    const int s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s < 0) continue;
    int yes = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(s, a->ai_addr, a->ai_addrlen) != 0) {
      reason = errno == EADDRINUSE ? "the port is already in use" : std::strerror(errno);
    } else if (listen(s, 1) != 0) {
      reason = errno == EADDRINUSE ? "the port is already in use" : std::strerror(errno);
    }
    close(s);
    break;
  }
  freeaddrinfo(found);
  return reason;
}

// The library keeps its accepted sockets to itself: they are found by their local port, which
// only sockets accepted on our port have (the listening one is skipped).
template <class F>
void ForEachConnection(int port, F&& f) {
  std::error_code ec;
  for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
    int fd = -1;
    const std::string name = it->path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
    int type = 0, listening = 0;
    socklen_t size = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM) continue;
    size = sizeof listening;
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) continue;
    sockaddr_storage local{}, peer{};
    socklen_t length = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) continue;
    length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
    auto portOf = [](const sockaddr_storage& a) {
      if (a.ss_family == AF_INET) return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port));
      if (a.ss_family == AF_INET6) return static_cast<int>(ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port));
      return -1;
    };
    if (portOf(local) != port) continue;
    char address[INET6_ADDRSTRLEN] = "";
    if (peer.ss_family == AF_INET) inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, address, sizeof address);
    else inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, address, sizeof address);
    f(fd, std::string(address), portOf(peer));
  }
}

// An idle kept-alive connection holds its worker, and so stop(), for the whole keep-alive time;
// shutting the sockets down wakes every worker at once.
void ShutDownConnections(int port) {
  ForEachConnection(port, [](int fd, const std::string&, int) { shutdown(fd, SHUT_RDWR); });
}

// The library keeps a connection open whatever the answer says. With its reading side shut once
// the answer is out, the worker finds the end of the stream at once.
void CloseAfterAnswer(const std::string& clientAddress, int clientPort, int port) {
  ForEachConnection(port, [&](int fd, const std::string& address, int peerPort) {
    if (peerPort == clientPort && address == clientAddress) shutdown(fd, SHUT_RD);
  });
}

std::string RandomKey() {
  unsigned char bytes[16];
  for (std::size_t got = 0; got < sizeof bytes;) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(std::string("no random key can be made: ") + std::strerror(errno));
    got += static_cast<std::size_t>(n);
  }
  static const char kHex[] = "0123456789abcdef";
  std::string key;
  for (const unsigned char b : bytes) {
    key += kHex[b >> 4];
    key += kHex[b & 15];
  }
  return key;
}

// Constant time, so the key cannot be guessed a character at a time.
bool SameKey(const std::string& given, const std::string& key) {
  if (given.size() != key.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < key.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ key[i]);
  return diff == 0;
}

bool CookieHasKey(const httplib::Request& req, const std::string& key) {
  const std::string wanted = std::string(kKeyCookie) + "=";
  for (std::size_t i = 0; i < req.get_header_value_count("Cookie"); ++i) {
    const std::string cookies = req.get_header_value("Cookie", i);
    std::size_t start = 0;
    while (start <= cookies.size()) {
      const std::size_t end = std::min(cookies.find(';', start), cookies.size());
      const std::string pair = Trim(cookies.substr(start, end - start));
      if (pair.rfind(wanted, 0) == 0 && SameKey(pair.substr(wanted.size()), key)) return true;
      start = end + 1;
    }
  }
  return false;
}

}  // namespace

bool HostAllowed(const std::string& hostHeader, const std::string& host, int port) {
  std::string name;
  int p = -1;
  if (!SplitHost(Lower(Trim(hostHeader)), name, p)) return false;
  if (p == -1) p = 80;
  if (p != port) return false;
  const std::string served = Lower(host);
  if (name == served) return true;
  if (IsLoopback(served)) return name == "localhost" || name == "127.0.0.1" || name == "::1";
  // A wildcard bind is reached by any of the machine's addresses; only a DNS name can be rebound.
  if (IsWildcard(served)) return name == "localhost" || IsIpv4(name) || IsIpv6(name);
  return false;
}

struct WebServer::Impl {
  Impl(GameLoop& l, EventHub& h, ServerOptions o) : loop(l), hub(h), options(std::move(o)) {}

  GameLoop& loop;
  EventHub& hub;
  ServerOptions options;
  httplib::Server server;
  std::thread thread;
  int port = -1;
  fs::path webRoot;
  std::once_flag stopped;
  int listenSocket = -1;
  std::string key;
  std::shared_ptr<SceneCache> sceneCache = std::make_shared<SceneCache>();

  void Routes();
  Handled Screen(const httplib::Request& req, httplib::Response& res);
  void State(httplib::Response& res);
  void Events(const httplib::Request& req, httplib::Response& res);
  void Input(const httplib::Request& req, httplib::Response& res, const std::string& kind);
  void File(const httplib::Request& req, httplib::Response& res);
};

WebServer::WebServer(GameLoop& loop, EventHub& hub, ServerOptions options)
    : impl_(std::make_unique<Impl>(loop, hub, std::move(options))) {
  Impl& s = *impl_;
  std::error_code ec;
  s.webRoot = fs::canonical(s.options.webRoot, ec);
  if (ec) s.webRoot = fs::absolute(s.options.webRoot, ec).lexically_normal();
  if (!IsLoopback(Lower(s.options.host))) s.key = RandomKey();
  const std::size_t workers = std::max<std::size_t>(s.options.workers, 4);
  s.server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  s.server.set_tcp_nodelay(true);
  // Only SO_REUSEADDR: the default SO_REUSEPORT would let a second game share the port.
  s.server.set_socket_options([&s](socket_t sock) {
    s.listenSocket = sock;
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // An idle kept-alive connection holds up stop() for this long.
  s.server.set_keep_alive_timeout(1);
  s.server.set_keep_alive_max_count(100);
  s.server.set_payload_max_length(kMaxBodyBytes);
  s.server.set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Referrer-Policy", "no-referrer"}});
  s.Routes();
}

WebServer::~WebServer() { Stop(); }

bool WebServer::Bind(std::string& error) {
  Impl& s = *impl_;
  if (s.options.port == 0) {
    s.port = s.server.bind_to_any_port(s.options.host);
  } else if (s.options.port > 0 && s.options.port <= 65535 && s.server.bind_to_port(s.options.host, s.options.port)) {
    s.port = s.options.port;
  } else {
    s.port = -1;
  }
  if (s.port > 0) {
    // Linux takes a second listen() on a listening socket as a new backlog.
    if (s.listenSocket >= 0) ::listen(s.listenSocket, kListenBacklog);
    return true;
  }
  error = "cannot listen on " + Authority(s.options.host, s.options.port) + ": " +
          BindFailure(s.options.host, s.options.port);
  return false;
}

int WebServer::port() const { return impl_->port; }

std::string WebServer::url() const {
  const std::string base = "http://" + Authority(impl_->options.host, impl_->port) + "/";
  return impl_->key.empty() ? base : base + "?key=" + impl_->key;
}

const std::string& WebServer::key() const { return impl_->key; }

void WebServer::Start() {
  Impl& s = *impl_;
  if (s.port <= 0 || s.thread.joinable()) return;
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
}

void WebServer::Stop() {
  Impl& s = *impl_;
  std::call_once(s.stopped, [&s] {
    // Streams first: a provider only notices stop() between its waits.
    s.hub.Close();
    s.server.stop();
    if (s.port > 0 && s.thread.joinable()) ShutDownConnections(s.port);
    if (s.thread.joinable()) s.thread.join();
  });
}

void WebServer::Impl::Routes() {
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) { return Screen(req, res); });

  server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request& req, httplib::Response& res) {
    // An answer of our own, body or provider, stays as it is.
    if (!res.body.empty() || res.has_header("Content-Type")) return Handled::Unhandled;
    switch (res.status) {
      case 404: JsonError(res, 404, "no such path: " + req.path); break;
      case 413: JsonError(res, 400, "the body is over 16 KiB"); break;
      case 400: JsonError(res, 400, "malformed request"); break;
      default: JsonError(res, res.status, "request failed with HTTP " + std::to_string(res.status)); break;
    }
    return Handled::Handled;
  }));

  // The game's answers are never to be cached; the page's files are checked on every load.
  server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.has_header("Cache-Control")) res.set_header("Cache-Control", "no-store");
  });

  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
    std::string what = "unknown error";
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    JsonError(res, 500, "internal error: " + what);
  });

  server.Get("/api/state", [this](const httplib::Request&, httplib::Response& res) { State(res); });
  server.Get("/api/events", [this](const httplib::Request& req, httplib::Response& res) { Events(req, res); });
  for (const char* kind : {"tap", "input", "slider"}) {
    const std::string path = std::string("/api/") + kind;
    server.Post(path, [this, kind](const httplib::Request& req, httplib::Response& res) { Input(req, res, kind); });
    server.Get(path, [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Allow", "POST");
      JsonError(res, 405, "use POST");
    });
  }
  // The game's own UTC time service, which the daily rewards ask by default.
  server.Get("/api/timezone/UTC", [](const httplib::Request&, httplib::Response& res) {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
    res.set_content(nlohmann::json{{"utc_datetime", text}}.dump(), "application/json");
  });
  server.Post("/api/(state|events)", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Allow", "GET");
    JsonError(res, 405, "use GET");
  });
  server.Get("/api/.*", [](const httplib::Request& req, httplib::Response& res) {
    JsonError(res, 404, "no such path: " + req.path);
  });
  server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { File(req, res); });
}

// Refusals that need only the headers, before any body is read.
Handled WebServer::Impl::Screen(const httplib::Request& req, httplib::Response& res) {
  std::size_t headerBytes = 0;
  for (const auto& [name, value] : req.headers) headerBytes += name.size() + value.size() + 4;
  if (headerBytes > kMaxHeaderBytes) {
    JsonError(res, 431, "the request's headers are over 64 KiB");
    return Handled::Handled;
  }
  if (!HostAllowed(req.get_header_value("Host"), options.host, port)) {
    JsonError(res, 403, "this server answers only to " + Authority(options.host, port));
    return Handled::Handled;
  }
  // The time is nobody's secret, and the game's own time request carries no key.
  const bool open = req.method == "GET" && req.path == "/api/timezone/UTC";
  if (!key.empty() && !open && !CookieHasKey(req, key)) {
    // The printed address: the key moves into a cookie the page's scripts cannot read, and out of
    // the address bar and the history.
    if (req.method == "GET" && req.has_param("key") && SameKey(req.get_param_value("key"), key)) {
      res.status = 303;
      res.set_header("Location", "/");
      res.set_header("Set-Cookie", std::string(kKeyCookie) + "=" + key + "; Path=/; HttpOnly; SameSite=Strict");
      return Handled::Handled;
    }
    JsonError(res, 401, "this game lets in only its player: open the address it printed, with its key");
    return Handled::Handled;
  }
  // Two lengths could frame the body two ways; no honest client sends them.
  if (req.get_header_value_count("Content-Length") > 1) {
    JsonError(res, 400, "only one Content-Length may be given");
    return Handled::Handled;
  }
  if (const char* method = PathMethod(req.path)) {
    const bool allowed = req.method == method || (std::string(method) == "GET" && req.method == "HEAD");
    if (!allowed) {
      res.set_header("Allow", method);
      JsonError(res, 405, std::string("use ") + method);
      return Handled::Handled;
    }
  }
  if (req.method != "POST") return Handled::Unhandled;

  // httplib would read a chunked or compressed body without the size limit.
  if (req.has_header("Transfer-Encoding") || req.has_header("Content-Encoding")) {
    JsonError(res, 400, "send the body plain, with a Content-Length");
    return Handled::Handled;
  }
  if (!req.has_header("Content-Length")) {
    JsonError(res, 411, "a Content-Length is needed");
    return Handled::Handled;
  }
  // A moderate excess is read and dropped by httplib, keeping the connection usable; a huge claim
  // is refused before a byte of it is read.
  const std::string length = req.get_header_value("Content-Length");
  if (length.size() > 7 || length.find_first_not_of("0123456789") != std::string::npos) {
    JsonError(res, 400, "the body is over 16 KiB");
    return Handled::Handled;
  }

  const std::string origin = req.get_header_value("Origin");
  if (req.has_header("Origin")) {
    const std::string prefix = "http://";
    // Off loopback, only the very host the player opened; any address of the machine would do
    // for a wildcard bind otherwise.
    const bool sameHost = key.empty() ? HostAllowed(origin.substr(std::min(origin.size(), prefix.size())), options.host, port)
                                      : Lower(Trim(origin)) == prefix + Lower(Trim(req.get_header_value("Host")));
    if (Lower(origin).rfind(prefix, 0) != 0 || !sameHost) {
      JsonError(res, 403, "cross-site requests are refused (Origin: " + origin + ")");
      return Handled::Handled;
    }
  }
  if (Lower(req.get_header_value("Sec-Fetch-Site")) == "cross-site") {
    JsonError(res, 403, "cross-site requests are refused");
    return Handled::Handled;
  }
  const std::string type = req.get_header_value("Content-Type");
  if (Lower(Trim(type.substr(0, type.find(';')))) != "application/json") {
    JsonError(res, 415, "the body must be application/json");
    return Handled::Handled;
  }
  return Handled::Unhandled;
}

void WebServer::Impl::State(httplib::Response& res) {
  // Unchanged since it was last built: the game thread is not asked at all.
  if (const auto found = sceneCache->Find(loop.flushedVersion())) return res.set_content(*found, "application/json");
  auto out = std::make_shared<std::shared_ptr<const std::string>>();
  const auto r = loop.Call([out, cache = sceneCache](engine::Game& g) { *out = SharedScene(*cache, g); });
  if (!r.ok()) return JsonError(res, r.status, r.error);
  res.set_content(**out, "application/json");
}

void WebServer::Impl::Events(const httplib::Request& req, httplib::Response& res) {
  const auto refuse = [&] {
    res.status = 503;
    res.set_header("Connection", "close");
    auto body = std::make_shared<const std::string>(
        Dump({{"error", "no event stream can be opened now (too many open, or shutting down)"}}));
    res.set_content_provider(
        body->size(), "application/json",
        [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          return sink.write(body->data() + offset, std::min(length, body->size() - offset));
        },
        [address = req.remote_addr, client = req.remote_port, port = port](bool) { CloseAfterAnswer(address, client, port); });
  };
  if (hub.full()) return refuse();
  auto stream = std::make_shared<std::shared_ptr<EventStream>>();
  EventHub* h = &hub;
  const auto r = loop.Call([stream, h, cache = sceneCache](engine::Game& g) {
    // The page reconnects after a second when the stream drops.
    // The save notice only while there is one: a fresh scene clears the page's.
    const bool unsaved = g.store && !g.store->saveProblem().empty();
    *stream = h->Subscribe("retry: 1000\n" + SseMessage("scene", *SharedScene(*cache, g)) +
                           (unsaved ? SseMessage("savenotice", SaveNoticeEventData(g)) : std::string()));
  });
  if (!r.ok()) return JsonError(res, r.status, r.error);
  if (!*stream) return refuse();

  const auto ping = options.pingInterval;
  const auto wait = std::min<std::chrono::milliseconds>(ping, std::chrono::seconds(1));
  auto lastWrite = std::chrono::steady_clock::now();
  res.set_chunked_content_provider(
      "text/event-stream",
      [s = *stream, ping, wait, lastWrite](std::size_t, httplib::DataSink& sink) mutable {
        std::vector<std::string> messages;
        const bool open = s->Next(messages, wait);
        const auto now = std::chrono::steady_clock::now();
        for (const auto& m : messages)
          if (!sink.write(m.data(), m.size())) return false;
        if (!messages.empty()) lastWrite = now;
        if (!open) {
          sink.done();
          return true;
        }
        if (now - lastWrite >= ping) {
          static const std::string kPing = ": ping\n\n";
          if (!sink.write(kPing.data(), kPing.size())) return false;
          lastWrite = now;
        }
        return true;
      },
      [h, s = *stream](bool) { h->Unsubscribe(s); });
}

void WebServer::Impl::Input(const httplib::Request& req, httplib::Response& res, const std::string& kind) {
  const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
  if (body.is_discarded()) return JsonError(res, 400, "the body is not valid JSON");
  if (!body.is_object()) return JsonError(res, 400, "the body must be a JSON object");
  if (!body.contains("name") || !body["name"].is_string()) return JsonError(res, 400, "'name' must be a string");
  const std::string name = body["name"].get<std::string>();

  std::string text;
  float value = 0;
  if (kind == "input") {
    if (!body.contains("text") || !body["text"].is_string()) return JsonError(res, 400, "'text' must be a string");
    text = body["text"].get<std::string>();
  } else if (kind == "slider") {
    if (!body.contains("value") || !body["value"].is_number()) return JsonError(res, 400, "'value' must be a number");
    // Out of float's range the conversion is undefined; the slider clamps to its own range anyway.
    constexpr double kMax = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(body["value"].get<double>(), -kMax, kMax));
  }

  struct Outcome {
    engine::InputResult result;
    std::uint64_t version = 0;
  };
  auto out = std::make_shared<Outcome>();
  const auto r = loop.Call([out, kind, name, text, value](engine::Game& g) {
    if (kind == "tap") out->result = g.Tap(name);
    else if (kind == "input") out->result = g.Type(name, text);
    else out->result = g.Slide(name, value);
    out->version = g.scene.version();
  });
  if (!r.ok()) return JsonError(res, r.status, r.error);
  if (!out->result.ok()) return JsonError(res, out->result.status, out->result.error);
  res.set_content(Dump({{"version", out->version}}), "application/json");
}

void WebServer::Impl::File(const httplib::Request& req, httplib::Response& res) {
  const auto rel = WebPath(req.path);
  if (!rel) return JsonError(res, 404, "no such file: " + req.path);
  std::error_code ec;
  // Canonical, so a symbolic link cannot lead out of the web root either.
  const fs::path file = fs::canonical(webRoot / *rel, ec);
  if (ec || !Within(webRoot, file) || !fs::is_regular_file(file, ec)) return JsonError(res, 404, "no such file: " + req.path);
  std::ifstream in(file, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  if (!in && !in.eof()) return JsonError(res, 500, "cannot read " + req.path);
  res.set_header("Cache-Control", "no-cache");
  if (file.extension() == ".html") {
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
                   "connect-src 'self'; media-src 'none'; object-src 'none'; base-uri 'none'; "
                   "form-action 'none'; frame-ancestors 'none'");
  }
  res.set_content(data.str(), ContentType(file));
}

}  // namespace app
