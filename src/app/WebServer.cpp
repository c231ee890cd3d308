#include "app/WebServer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/random.h>

#include <algorithm>
#include <utility>
// utility first: this Asio uses std::exchange without including it.
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "app/EventHub.h"
#include "app/GameLoop.h"
#include "app/Gzip.h"
#include "services/AdvertManager.h"

namespace app {

namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using asio::awaitable;
using asio::use_awaitable;

namespace {

// A burst of the page's connections must not be dropped.
constexpr int kListenBacklog = 128;
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// An answer, or one write of a stream, must be taken by the reader within this.
constexpr std::chrono::seconds kWriteTime{10};
// Connections that have not yet been answered, all clients together: beyond this the one that
// has waited longest goes, so a flood of idle or trickling connections can never lock the player
// out. A connection once answered (it carried the key) is closed only by its own idle deadline.
constexpr std::size_t kMaxWaiting = 64;
// Connections of one address other than loopback.
constexpr std::size_t kMaxPerAddress = 16;
// Threads that read and write.
constexpr int kIoThreads = 4;
// The longest a request waits for the game thread.
constexpr std::chrono::seconds kGameTime{10};

// The method each of the game's paths answers to.
const char* PathMethod(const std::string& path) {
  if (path == "/api/state" || path == "/api/events") return "GET";
  if (path == "/api/tap" || path == "/api/input" || path == "/api/slider" || path == "/api/visibility" ||
      path == "/api/notice")
    return "POST";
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

}  // namespace

std::string NewKey() {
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

namespace {

// Constant time, so the key cannot be guessed a character at a time.
bool SameKey(const std::string& given, const std::string& key) {
  if (given.size() != key.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < key.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ key[i]);
  return diff == 0;
}


std::optional<std::string> PercentDecoded(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
      return std::nullopt;
    out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
    i += 2;
  }
  return out;
}

// The value of one query parameter, decoded; none if absent or malformed.
std::optional<std::string> QueryParam(std::string_view query, std::string_view name) {
  std::size_t start = 0;
  while (start <= query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    if (pair.substr(0, eq) == name) return eq == std::string_view::npos ? std::string() : PercentDecoded(pair.substr(eq + 1));
    start = end + 1;
  }
  return std::nullopt;
}

using Request = http::request<http::string_body>;

std::string Header(const Request& req, http::field f) { return std::string(req[f]); }

std::size_t HeaderCount(const Request& req, http::field f) {
  const auto range = req.equal_range(f);
  return static_cast<std::size_t>(std::distance(range.first, range.second));
}

bool CookieHasKey(const Request& req, const std::string& key) {
  const std::string wanted = std::string(kKeyCookie) + "=";
  const auto range = req.equal_range(http::field::cookie);
  for (auto it = range.first; it != range.second; ++it) {
    const std::string cookies(it->value());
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

// An answer before it is written: its bytes are owned by `owner`, which may be shared.
struct Answer {
  unsigned status = 200;
  std::string type;
  std::shared_ptr<const void> owner;
  std::string_view bytes;
  std::vector<std::pair<std::string, std::string>> headers;
  bool close = false;

  void Own(std::string body) {
    auto s = std::make_shared<const std::string>(std::move(body));
    bytes = *s;
    owner = std::move(s);
  }
};

Answer JsonError(unsigned status, const std::string& message) {
  Answer a;
  a.status = status;
  a.type = "application/json";
  a.Own(Dump({{"error", message}}));
  return a;
}

Answer FromCall(const GameLoop::CallResult& r) { return JsonError(static_cast<unsigned>(r.status), r.error); }

bool Compressible(const std::string& type) {
  return type.rfind("text/", 0) == 0 || type.find("json") != std::string::npos || type == "image/svg+xml";
}

// A page file as last read, with its compressed form: files are read again only when they change.
struct FileEntry {
  fs::file_time_type time;
  std::uintmax_t size = 0;
  std::shared_ptr<const std::string> plain, gzip;
};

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

// One accepted connection. Everything it does runs on the one thread of its event loop.
struct Connection : std::enable_shared_from_this<Connection> {
  explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}
  beast::tcp_stream stream;
  std::string address;
  bool loopback = false;
  // Kept alive after an answer, which only the key earns: never closed to make room.
  bool answered = false;
  // Guarded by the server's connection lock.
  bool waiting = false;
  std::list<std::shared_ptr<Connection>>::iterator waitingAt;
  std::atomic<bool> streaming{false};

  // On any thread: ends whatever the connection is doing.
  void Drop() {
    asio::post(stream.get_executor(), [self = shared_from_this()] {
      beast::error_code ec;
      self->stream.socket().shutdown(tcp::socket::shutdown_both, ec);
      self->stream.close();
    });
  }
};

struct WebServer::Impl {
  Impl(GameLoop& l, EventHub& h, ServerOptions o) : loop(l), hub(h), options(std::move(o)) {}

  GameLoop& loop;
  EventHub& hub;
  ServerOptions options;
  // One event loop per thread, each with its own connections: a tap waits only behind the few
  // connections that share its thread, never in one queue with every reader's.
  std::vector<std::unique_ptr<asio::io_context>> ios = [] {
    std::vector<std::unique_ptr<asio::io_context>> v;
    for (int i = 0; i < kIoThreads; ++i) v.push_back(std::make_unique<asio::io_context>(1));
    return v;
  }();
  std::size_t nextIo = 0;
  tcp::acceptor acceptor{*ios.front()};
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::vector<std::thread> threads;
  int port = -1;
  fs::path webRoot;
  std::once_flag stopped;
  std::atomic<bool> stopping{false};
  std::string key;
  std::atomic<bool> noticeShown{false};
  std::mutex filesMutex;
  std::map<fs::path, FileEntry> files;

  std::mutex connMutex;
  std::condition_variable connGone;
  std::list<std::shared_ptr<Connection>> waitingList;  // the longest waiting first
  std::unordered_map<std::string, std::size_t> perAddress;
  std::unordered_map<Connection*, std::weak_ptr<Connection>> live;

  bool Admit(const std::shared_ptr<Connection>& c);
  void StartWaiting(const std::shared_ptr<Connection>& c);
  void StopWaiting(const std::shared_ptr<Connection>& c);
  void Leave(const std::shared_ptr<Connection>& c);

  awaitable<void> Accept();
  awaitable<void> Session(std::shared_ptr<Connection> c);
  awaitable<bool> Write(Connection& c, const Answer& a, bool head, bool keepAlive);
  awaitable<void> CloseGently(Connection& c);
  awaitable<GameLoop::CallResult> OnGame(GameLoop::Work work);
  std::optional<Answer> Screen(const Request& req, const std::string& path, const std::string& query);
  awaitable<Answer> Route(const Request& req, const std::string& path);
  awaitable<Answer> State(const Request& req);
  awaitable<void> Events(Connection& c, const Request& req);
  awaitable<Answer> Input(const Request& req, const std::string& kind);
  awaitable<Answer> Visibility(const Request& req);
  Answer File(const Request& req, const std::string& path);
};

WebServer::WebServer(GameLoop& loop, EventHub& hub, ServerOptions options)
    : impl_(std::make_unique<Impl>(loop, hub, std::move(options))) {
  Impl& s = *impl_;
  std::error_code ec;
  s.webRoot = fs::canonical(s.options.webRoot, ec);
  if (ec) s.webRoot = fs::absolute(s.options.webRoot, ec).lexically_normal();
  s.key = s.options.key.empty() ? NewKey() : s.options.key;
  s.noticeShown = !s.options.startNotice.empty();
}

WebServer::~WebServer() { Stop(); }

bool WebServer::Bind(std::string& error) {
  Impl& s = *impl_;
  const auto fail = [&](const std::string& reason) {
    error = "cannot listen on " + Authority(s.options.host, s.options.port) + ": " + reason;
    return false;
  };
  if (s.options.port < 0 || s.options.port > 65535) return fail("the port must be between 0 and 65535");
  beast::error_code ec;
  tcp::resolver resolver(*s.ios.front());
  const auto found = resolver.resolve(s.options.host, std::to_string(s.options.port), tcp::resolver::passive, ec);
  if (ec) return fail("cannot resolve the host '" + s.options.host + "': " + ec.message());
  std::string reason = "no address to listen on";
  for (const auto& entry : found) {
    const tcp::endpoint endpoint = entry.endpoint();
    s.acceptor.open(endpoint.protocol(), ec);
    if (ec) {
      reason = ec.message();
      continue;
    }
    // Only SO_REUSEADDR, never SO_REUSEPORT: a second game must not share the port.
    s.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    s.acceptor.bind(endpoint, ec);
    if (!ec) s.acceptor.listen(kListenBacklog, ec);
    if (!ec) {
      s.port = s.acceptor.local_endpoint().port();
      return true;
    }
    reason = ec == asio::error::address_in_use ? "the port is already in use" : ec.message();
    beast::error_code ignored;
    s.acceptor.close(ignored);
  }
  return fail(reason);
}

int WebServer::port() const { return impl_->port; }

std::string WebServer::origin() const { return "http://" + Authority(impl_->options.host, impl_->port); }

std::string WebServer::url() const { return origin() + "/?key=" + impl_->key; }

std::vector<std::string> WebServer::urls() const {
  const std::string host = Lower(impl_->options.host);
  if (!IsWildcard(host)) return {url()};
  // No other device can open 0.0.0.0: name each address of this machine the bind reaches.
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) == 0) {
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
      if (!i->ifa_addr || !(i->ifa_flags & IFF_UP)) continue;
      const int family = i->ifa_addr->sa_family;
      // An IPv4 bind hears no IPv6; an IPv6 one hears both. A link-local IPv6 address needs the
      // interface's name, which no address bar takes.
      if (family != AF_INET && !(family == AF_INET6 && host == "::")) continue;
      char text[INET6_ADDRSTRLEN] = {};
      if (family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr, text, sizeof text);
      } else {
        const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr;
        if (IN6_IS_ADDR_LINKLOCAL(&a)) continue;
        inet_ntop(AF_INET6, &a, text, sizeof text);
      }
      const std::string address = "http://" + Authority(text, impl_->port) + "/?key=" + impl_->key;
      if (std::find(out.begin(), out.end(), address) == out.end()) out.push_back(address);
    }
    freeifaddrs(list);
  }
  if (out.empty()) out.push_back(url());
  return out;
}

const std::string& WebServer::key() const { return impl_->key; }

void WebServer::Start() {
  Impl& s = *impl_;
  if (s.port <= 0 || !s.threads.empty()) return;
  for (auto& io : s.ios) s.work.push_back(asio::make_work_guard(*io));
  asio::co_spawn(s.acceptor.get_executor(), s.Accept(), asio::detached);
  for (auto& io : s.ios) s.threads.emplace_back([io = io.get()] { io->run(); });
}

void WebServer::Stop() {
  Impl& s = *impl_;
  std::call_once(s.stopped, [&s] {
    s.stopping = true;
    // Streams first: each writes its end and closes its connection.
    s.hub.Close();
    if (!s.threads.empty()) {
      asio::post(s.acceptor.get_executor(), [&s] {
        beast::error_code ec;
        s.acceptor.close(ec);
      });
      std::unique_lock lock(s.connMutex);
      // Idle kept-alive connections would otherwise hold the stop for their whole wait.
      for (auto& [raw, weak] : s.live)
        if (auto c = weak.lock(); c && !c->streaming) c->Drop();
      if (!s.connGone.wait_for(lock, std::chrono::milliseconds(400), [&s] { return s.live.empty(); }))
        for (auto& [raw, weak] : s.live)
          if (auto c = weak.lock()) c->Drop();
      s.connGone.wait_for(lock, std::chrono::milliseconds(200), [&s] { return s.live.empty(); });
    }
    s.work.clear();
    for (auto& io : s.ios) io->stop();
    for (auto& t : s.threads) t.join();
  });
}

bool WebServer::Impl::Admit(const std::shared_ptr<Connection>& c) {
  std::lock_guard lock(connMutex);
  if (stopping) return false;
  std::size_t& mine = perAddress[c->address];
  if (!c->loopback && mine >= kMaxPerAddress) {
    if (mine == 0) perAddress.erase(c->address);
    return false;
  }
  ++mine;
  live.emplace(c.get(), c);
  return true;
}

void WebServer::Impl::StartWaiting(const std::shared_ptr<Connection>& c) {
  std::lock_guard lock(connMutex);
  if (c->waiting) return;
  if (waitingList.size() >= kMaxWaiting) {
    const std::shared_ptr<Connection> oldest = waitingList.front();
    waitingList.pop_front();
    oldest->waiting = false;
    oldest->Drop();
  }
  c->waitingAt = waitingList.insert(waitingList.end(), c);
  c->waiting = true;
}

void WebServer::Impl::StopWaiting(const std::shared_ptr<Connection>& c) {
  std::lock_guard lock(connMutex);
  if (!c->waiting) return;
  waitingList.erase(c->waitingAt);
  c->waiting = false;
}

void WebServer::Impl::Leave(const std::shared_ptr<Connection>& c) {
  StopWaiting(c);
  std::lock_guard lock(connMutex);
  if (auto it = perAddress.find(c->address); it != perAddress.end() && --it->second == 0) perAddress.erase(it);
  live.erase(c.get());
  connGone.notify_all();
}

awaitable<void> WebServer::Impl::Accept() {
  for (;;) {
    beast::error_code ec;
    // Named, never temporaries inside a co_await: this compiler may destroy those twice.
    asio::io_context& io = *ios[nextIo++ % ios.size()];
    tcp::socket socket = co_await acceptor.async_accept(io, asio::redirect_error(use_awaitable, ec));
    if (stopping || ec == asio::error::operation_aborted || !acceptor.is_open()) co_return;
    if (ec) {
      // Out of descriptors, most likely: give the open connections time to end.
      asio::steady_timer pause(acceptor.get_executor(), std::chrono::milliseconds(50));
      co_await pause.async_wait(asio::redirect_error(use_awaitable, ec));
      continue;
    }
    socket.set_option(tcp::no_delay(true), ec);
    asio::ip::address address = socket.remote_endpoint(ec).address();
    if (ec) continue;
    if (address.is_v6() && address.to_v6().is_v4_mapped()) address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    auto c = std::make_shared<Connection>(std::move(socket));
    c->address = address.to_string();
    c->loopback = address.is_loopback();
    if (!Admit(c)) continue;  // closed as it goes
    // In the order of arrival, whichever thread the connection goes on to.
    StartWaiting(c);
    asio::co_spawn(c->stream.get_executor(), Session(c), asio::detached);
  }
}

awaitable<bool> WebServer::Impl::Write(Connection& c, const Answer& a, bool head, bool keepAlive) {
  http::response<http::span_body<const char>> res{static_cast<http::status>(a.status), 11};
  if (!a.type.empty()) res.set(http::field::content_type, a.type);
  res.set("X-Content-Type-Options", "nosniff");
  res.set("Referrer-Policy", "no-referrer");
  bool cacheSet = false;
  for (const auto& [name, value] : a.headers) {
    res.insert(name, value);
    cacheSet = cacheSet || beast::iequals(name, "Cache-Control");
  }
  // The game's answers are never to be cached; the page's files are checked on every load.
  if (!cacheSet) res.set(http::field::cache_control, "no-store");
  res.keep_alive(keepAlive);
  res.content_length(a.bytes.size());
  if (!head) res.body() = http::span_body<const char>::value_type(a.bytes.data(), a.bytes.size());
  beast::error_code ec;
  c.stream.expires_after(kWriteTime);
  co_await http::async_write(c.stream, res, asio::redirect_error(use_awaitable, ec));
  co_return !ec;
}

// After a refusal whose request was not read to its end: the answer must reach the client before
// the close, which would otherwise reset the connection over the unread bytes and lose it.
awaitable<void> WebServer::Impl::CloseGently(Connection& c) {
  beast::error_code ec;
  c.stream.socket().shutdown(tcp::socket::shutdown_send, ec);
  c.stream.expires_after(std::chrono::seconds(1));
  char sink[4096];
  for (std::size_t drained = 0; !ec && drained < 256 * 1024;)
    drained += co_await c.stream.async_read_some(asio::buffer(sink), asio::redirect_error(use_awaitable, ec));
  c.stream.close();
}

awaitable<GameLoop::CallResult> WebServer::Impl::OnGame(GameLoop::Work work) {
  // No thread waits for the game: its answer comes back to the connection's own thread, or the time
  // runs out there first.
  return asio::async_initiate<decltype(use_awaitable), void(GameLoop::CallResult)>(
      [this](auto handler, GameLoop::Work w) {
        using Handler = decltype(handler);
        const auto ex = asio::get_associated_executor(handler);
        struct Pending {
          Pending(Handler h, const decltype(ex)& e) : handler(std::move(h)), timer(e) {}
          std::optional<Handler> handler;
          asio::steady_timer timer;
          void Answer(GameLoop::CallResult r) {
            if (!handler) return;
            Handler h = std::move(*handler);
            handler.reset();
            timer.cancel();
            std::move(h)(std::move(r));
          }
        };
        auto pending = std::make_shared<Pending>(std::move(handler), ex);
        pending->timer.expires_after(kGameTime);
        pending->timer.async_wait([pending](const beast::error_code& ec) {
          if (!ec) pending->Answer({503, "the game did not answer in time"});
        });
        loop.CallThen(std::move(w), [pending, ex](const GameLoop::CallResult& r) {
          asio::post(ex, [pending, r] { pending->Answer(r); });
        });
      },
      use_awaitable, std::move(work));
}

awaitable<void> WebServer::Impl::Session(std::shared_ptr<Connection> c) {
  struct Leaving {
    Impl& s;
    std::shared_ptr<Connection> c;
    ~Leaving() { s.Leave(c); }
  } leaving{*this, c};
  beast::flat_buffer buffer(kMaxHeaderBytes + kMaxBodyBytes + 16 * 1024);
  while (!stopping) {
    if (!c->answered) StartWaiting(c);
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(kMaxHeaderBytes));
    parser.body_limit(kMaxBodyBytes);
    beast::error_code ec;
    c->stream.expires_after(options.headerTime);
    co_await http::async_read_header(c->stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
    std::string target, query;
    std::optional<std::string> path;
    if (!ec) {
      const Request& req = parser.get();
      target = std::string(req.target());
      const std::size_t mark = target.find('?');
      if (mark != std::string::npos) query = target.substr(mark + 1);
      path = PercentDecoded(std::string_view(target).substr(0, mark));
      // Refusals that need only the headers come before any of the body is read.
      if (auto refusal = Screen(req, path.value_or(""), query)) {
        StopWaiting(c);
        const bool keep = parser.is_done() && req.keep_alive() && !refusal->close && !stopping;
        if (!co_await Write(*c, *refusal, false, keep)) co_return;
        if (keep) {
          c->answered = true;
          continue;
        }
        co_await CloseGently(*c);
        co_return;
      }
      if (!parser.is_done()) {
        c->stream.expires_after(options.bodyTime);
        co_await http::async_read(c->stream, buffer, parser, asio::redirect_error(use_awaitable, ec));
      }
    }
    StopWaiting(c);
    if (ec) {
      std::optional<Answer> refusal;
      if (ec == http::error::header_limit) refusal = JsonError(431, "the request's headers are over 64 KiB");
      else if (ec == http::error::body_limit) refusal = JsonError(400, "the body is over 16 KiB");
      else if (ec == http::error::bad_content_length) refusal = JsonError(400, "only one Content-Length may be given, a plain number");
      else if (ec.category() == beast::http::make_error_code(http::error::bad_target).category() &&
               ec != http::error::end_of_stream && ec != http::error::partial_message)
        refusal = JsonError(400, "malformed request");
      if (refusal && co_await Write(*c, *refusal, false, false)) co_await CloseGently(*c);
      co_return;
    }
    c->stream.expires_never();
    const Request& req = parser.get();
    if (path && *path == "/api/events" && req.method() == http::verb::get) {
      co_await Events(*c, req);
      co_return;
    }
    Answer answer = JsonError(404, "no such path: " + target);
    if (path) answer = co_await Route(req, *path);
    const bool keep = req.keep_alive() && !answer.close && !stopping;
    if (!co_await Write(*c, answer, req.method() == http::verb::head, keep) || !keep) {
      beast::error_code ignored;
      c->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
      co_return;
    }
    c->answered = true;
  }
}

// Refusals that need only the headers, before any body is read.
std::optional<Answer> WebServer::Impl::Screen(const Request& req, const std::string& path, const std::string& query) {
  // A refusal before the key is known closes: only the player's connections are kept.
  if (!HostAllowed(Header(req, http::field::host), options.host, port)) {
    Answer a = JsonError(403, "this server answers only to " + Authority(options.host, port));
    a.close = true;
    return a;
  }
  const std::string method(req.method_string());
  // The time is nobody's secret, and the game's own time request carries no key.
  const bool open = (method == "GET" || method == "HEAD") && path == "/api/timezone/UTC";
  if (!open && !CookieHasKey(req, key)) {
    // The printed address: the key moves into a cookie the page's scripts cannot read, and out of
    // the address bar and the history.
    if (const auto given = QueryParam(query, "key"); method == "GET" && given && SameKey(*given, key)) {
      Answer a;
      a.status = 303;
      a.headers = {{"Location", "/"}, {"Set-Cookie", std::string(kKeyCookie) + "=" + key + "; Path=/; HttpOnly; SameSite=Strict"}};
      return a;
    }
    Answer a = JsonError(401, "this game lets in only its player: open the address it printed, with its key");
    if (method == "GET" && path == "/") {
      // A browser opened the bare address: tell its reader what to do.
      a.type = "text/html; charset=utf-8";
      a.Own("<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
            "content=\"width=device-width, initial-scale=1\"><title>Kolvrane</title></head>\n<body><h1>Kolvrane</h1>"
            "<p>This game lets in only its player. Open the address the game printed when it started, with its "
            "key (it ends in <code>?key=</code> and 32 letters and digits).</p></body></html>\n");
      a.headers.emplace_back("Content-Security-Policy", "default-src 'none'; frame-ancestors 'none'");
    }
    a.close = true;
    return a;
  }
  // Two lengths could frame the body two ways; no honest client sends them.
  if (HeaderCount(req, http::field::content_length) > 1) return JsonError(400, "only one Content-Length may be given");
  if (const char* wanted = PathMethod(path)) {
    if (method != wanted && !(std::string(wanted) == "GET" && method == "HEAD")) {
      Answer a = JsonError(405, std::string("use ") + wanted);
      a.headers.emplace_back("Allow", wanted);
      return a;
    }
  }
  if (method != "POST") return std::nullopt;

  if (req.count(http::field::transfer_encoding) || req.count(http::field::content_encoding))
    return JsonError(400, "send the body plain, with a Content-Length");
  if (!req.count(http::field::content_length)) return JsonError(411, "a Content-Length is needed");

  const std::string origin = Header(req, http::field::origin);
  if (req.count(http::field::origin)) {
    const std::string prefix = "http://";
    // Off loopback, only the very host the player opened; any address of the machine would do
    // for a wildcard bind otherwise.
    const bool sameHost = IsLoopback(Lower(options.host))
                              ? HostAllowed(origin.substr(std::min(origin.size(), prefix.size())), options.host, port)
                              : Lower(Trim(origin)) == prefix + Lower(Trim(Header(req, http::field::host)));
    if (Lower(origin).rfind(prefix, 0) != 0 || !sameHost) return JsonError(403, "cross-site requests are refused (Origin: " + origin + ")");
  }
  if (Lower(std::string(req["Sec-Fetch-Site"])) == "cross-site") return JsonError(403, "cross-site requests are refused");
  const std::string type = Header(req, http::field::content_type);
  if (Lower(Trim(type.substr(0, type.find(';')))) != "application/json") return JsonError(415, "the body must be application/json");
  return std::nullopt;
}

awaitable<Answer> WebServer::Impl::Route(const Request& req, const std::string& path) {
  const bool get = req.method() == http::verb::get || req.method() == http::verb::head;
  if (path == "/api/state") co_return co_await State(req);
  for (const char* name : {"tap", "input", "slider"}) {
    const std::string kind = name;
    if (path == "/api/" + kind) co_return co_await Input(req, kind);
  }
  if (path == "/api/visibility") co_return co_await Visibility(req);
  if (path == "/api/notice") {
    // Tapped away on one page, the notice leaves every page and every page opened later.
    if (noticeShown.exchange(false)) hub.Publish(SseMessage("startnotice", Dump({{"text", ""}})));
    Answer a;
    a.type = "application/json";
    a.Own("{}");
    co_return a;
  }
  // The game's own UTC time service, which the daily rewards ask by default.
  if (path == "/api/timezone/UTC" && get) {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
    Answer a;
    a.type = "application/json";
    a.Own(nlohmann::json{{"utc_datetime", text}}.dump());
    co_return a;
  }
  if (path.rfind("/api/", 0) == 0 || !get) co_return JsonError(404, "no such path: " + path);
  co_return File(req, path);
}

awaitable<Answer> WebServer::Impl::State(const Request& req) {
  // The hub's copy: the game thread is never asked.
  const std::shared_ptr<SceneCopy> data = hub.Copy();
  Answer a;
  a.type = "application/json";
  a.headers.emplace_back("Vary", "Accept-Encoding");
  if (AcceptsGzip(Header(req, http::field::accept_encoding))) {
    a.bytes = data->StateGzip();
    a.headers.emplace_back("Content-Encoding", "gzip");
  } else {
    a.bytes = data->State();
  }
  a.owner = data;
  co_return a;
}

awaitable<void> WebServer::Impl::Events(Connection& connection, const Request& req) {
  Connection* c = &connection;
  const auto refuse = [&]() -> awaitable<void> {
    Answer a = JsonError(503, "no event stream can be opened now: the game is stopping");
    if (co_await Write(*c, a, false, false)) co_await CloseGently(*c);
  };
  // A stream opens on the hub's copy of the scene: a flood of them never reaches the game.
  if (stopping) {
    co_await refuse();
    co_return;
  }
  const auto opened = std::make_shared<EventHub::Opened>(hub.SubscribeToCopy());
  if (!opened->stream) {
    co_await refuse();
    co_return;
  }
  const std::shared_ptr<EventStream> stream = opened->stream;
  c->streaming = true;

  struct Waker {
    explicit Waker(const asio::any_io_executor& ex) : timer(ex) {}
    asio::steady_timer timer;
    bool woken = false;
  };
  auto waker = std::make_shared<Waker>(c->stream.get_executor());
  stream->SetWake([waker, ex = c->stream.get_executor()] {
    asio::post(ex, [waker] {
      waker->woken = true;
      waker->timer.cancel();
    });
  });

  // Sync-flushed, each message is decoded as it arrives; the scene's part is compressed once for all.
  const bool zipped = AcceptsGzip(Header(req, http::field::accept_encoding));
  std::string head =
      "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
      "X-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\nTransfer-Encoding: chunked\r\n";
  if (zipped) head += "Content-Encoding: gzip\r\nVary: Accept-Encoding\r\n";
  head += "\r\n";
  std::unique_ptr<GzipStream> zip;
  const auto ping = options.pingInterval;
  auto lastWrite = std::chrono::steady_clock::now();
  beast::error_code ec;
  bool headSent = false;
  for (;;) {
    std::vector<Message> messages;
    waker->woken = false;
    const bool open = stream->Next(messages, std::chrono::milliseconds(0));
    if (!headSent && noticeShown) messages.push_back(std::make_shared<const std::string>(
                                      SseMessage("startnotice", Dump({{"text", options.startNotice}}))));
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::string> owned;
    std::vector<std::string_view> parts;
    owned.reserve(messages.size() + 2);
    for (const Message& m : messages) {
      if (!zipped) {
        parts.push_back(*m);
      } else if (!zip && m == opened->copy->Opening()) {
        parts.push_back(opened->copy->OpeningGzip().bytes);
        zip = std::make_unique<GzipStream>(opened->copy->OpeningGzip());
      } else {
        if (!zip) {
          const GzipOpening empty = GzipOpen("");
          owned.push_back(empty.bytes);
          zip = std::make_unique<GzipStream>(empty);
        }
        owned.push_back(zip->Add(*m));
      }
    }
    if (messages.empty() && open && now - lastWrite >= ping) {
      static const std::string kPing = ": ping\n\n";
      if (zip) owned.push_back(zip->Add(kPing));
      else parts.push_back(kPing);
    }
    if (!open && zip) owned.push_back(zip->Finish());
    for (const std::string& o : owned) parts.push_back(o);
    std::size_t size = 0;
    for (auto p : parts) size += p.size();
    std::vector<asio::const_buffer> buffers;
    std::string chunkHead;
    if (!headSent) {
      buffers.push_back(asio::buffer(head));
      headSent = true;
    }
    if (size > 0) {
      std::ostringstream hex;
      hex << std::hex << size << "\r\n";
      chunkHead = hex.str();
      buffers.push_back(asio::buffer(chunkHead));
      for (auto p : parts) buffers.push_back(asio::buffer(p.data(), p.size()));
      buffers.push_back(asio::buffer("\r\n", 2));
    }
    if (!open) buffers.push_back(asio::buffer("0\r\n\r\n", 5));
    if (!buffers.empty()) {
      c->stream.expires_after(kWriteTime);
      co_await asio::async_write(c->stream, buffers, asio::redirect_error(use_awaitable, ec));
      if (ec) break;
      lastWrite = now;
    }
    if (!open) break;
    if (!waker->woken) {
      waker->timer.expires_at(lastWrite + ping);
      co_await waker->timer.async_wait(asio::redirect_error(use_awaitable, ec));
    }
  }
  stream->SetWake({});
  hub.Unsubscribe(stream);
  beast::error_code ignored;
  c->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
}

awaitable<Answer> WebServer::Impl::Input(const Request& req, const std::string& kind) {
  const nlohmann::json body = nlohmann::json::parse(req.body(), nullptr, false);
  if (body.is_discarded()) co_return JsonError(400, "the body is not valid JSON");
  if (!body.is_object()) co_return JsonError(400, "the body must be a JSON object");
  if (!body.contains("name") || !body["name"].is_string()) co_return JsonError(400, "'name' must be a string");
  const std::string name = body["name"].get<std::string>();

  std::string text;
  float value = 0;
  if (kind == "input") {
    if (!body.contains("text") || !body["text"].is_string()) co_return JsonError(400, "'text' must be a string");
    text = body["text"].get<std::string>();
  } else if (kind == "slider") {
    if (!body.contains("value") || !body["value"].is_number()) co_return JsonError(400, "'value' must be a number");
    // Out of float's range the conversion is undefined; the slider clamps to its own range anyway.
    constexpr double kMax = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(body["value"].get<double>(), -kMax, kMax));
  }

  struct Outcome {
    engine::InputResult result;
    std::uint64_t version = 0;
  };
  auto out = std::make_shared<Outcome>();
  GameLoop::Work run = [out, kind, name, text, value](engine::Game& g) {
    // A widget under a screen stacked above it is out of the page's reach.
    const engine::GameObject* o = g.scene.Find(name);
    if (const engine::GameObject* cover = o && o->activeInHierarchy() ? g.CoveringLayer(*o) : nullptr) {
      out->result = {409, "'" + name + "' is covered by '" + cover->name() + "'"};
      return;
    }
    if (kind == "tap") out->result = g.Tap(name);
    else if (kind == "input") out->result = g.Type(name, text);
    else out->result = g.Slide(name, value);
    out->version = g.scene.version();
  };
  const auto r = co_await OnGame(std::move(run));
  if (!r.ok()) co_return FromCall(r);
  if (!out->result.ok()) co_return JsonError(static_cast<unsigned>(out->result.status), out->result.error);
  Answer a;
  a.type = "application/json";
  a.Own(Dump({{"version", out->version}}));
  co_return a;
}

// The page is hidden or shown again: the game's advert stand-in hears it as a pause or a resume.
awaitable<Answer> WebServer::Impl::Visibility(const Request& req) {
  const nlohmann::json body = nlohmann::json::parse(req.body(), nullptr, false);
  if (!body.is_object() || !body.contains("hidden") || !body["hidden"].is_boolean())
    co_return JsonError(400, "the body must be {\"hidden\": true or false}");
  const bool hidden = body["hidden"].get<bool>();
  const auto r = co_await OnGame([hidden](engine::Game& g) {
    if (auto* adverts = g.Find<kolvrane::AdvertManager>()) adverts->OnApplicationPause(hidden);
  });
  if (!r.ok()) co_return FromCall(r);
  Answer a;
  a.type = "application/json";
  a.Own("{}");
  co_return a;
}

Answer WebServer::Impl::File(const Request& req, const std::string& path) {
  const auto rel = WebPath(path);
  if (!rel) return JsonError(404, "no such file: " + path);
  std::error_code ec;
  // Canonical, so a symbolic link cannot lead out of the web root either.
  const fs::path file = fs::canonical(webRoot / *rel, ec);
  if (ec || !Within(webRoot, file) || !fs::is_regular_file(file, ec)) return JsonError(404, "no such file: " + path);
  const auto time = fs::last_write_time(file, ec);
  const auto size = fs::file_size(file, ec);
  const std::string type = ContentType(file);
  std::shared_ptr<const std::string> plain, gzip;
  {
    std::lock_guard lock(filesMutex);
    if (auto it = files.find(file); it != files.end() && it->second.time == time && it->second.size == size) {
      plain = it->second.plain;
      gzip = it->second.gzip;
    }
  }
  if (!plain) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    if (!in && !in.eof()) return JsonError(500, "cannot read " + path);
    plain = std::make_shared<const std::string>(data.str());
    if (Compressible(type)) gzip = std::make_shared<const std::string>(Gzip(*plain));
    std::lock_guard lock(filesMutex);
    files[file] = FileEntry{time, size, plain, gzip};
  }
  Answer a;
  a.type = type;
  a.headers.emplace_back("Cache-Control", "no-cache");
  if (file.extension() == ".html") {
    a.headers.emplace_back("Content-Security-Policy",
                           "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
                           "connect-src 'self'; media-src 'none'; object-src 'none'; base-uri 'none'; "
                           "form-action 'none'; frame-ancestors 'none'");
  }
  if (gzip) {
    a.headers.emplace_back("Vary", "Accept-Encoding");
    if (AcceptsGzip(Header(req, http::field::accept_encoding))) {
      a.headers.emplace_back("Content-Encoding", "gzip");
      a.bytes = *gzip;
      a.owner = gzip;
      return a;
    }
  }
  a.bytes = *plain;
  a.owner = plain;
  return a;
}

}  // namespace app
