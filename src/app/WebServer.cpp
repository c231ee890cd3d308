#include "app/WebServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

  void Routes();
  Handled Screen(const httplib::Request& req, httplib::Response& res);
  void State(httplib::Response& res);
  void Events(httplib::Response& res);
  void Input(const httplib::Request& req, httplib::Response& res, const std::string& kind);
  void File(const httplib::Request& req, httplib::Response& res);
};

WebServer::WebServer(GameLoop& loop, EventHub& hub, ServerOptions options)
    : impl_(std::make_unique<Impl>(loop, hub, std::move(options))) {
  Impl& s = *impl_;
  std::error_code ec;
  s.webRoot = fs::canonical(s.options.webRoot, ec);
  if (ec) s.webRoot = fs::absolute(s.options.webRoot, ec).lexically_normal();
  const std::size_t workers = std::max<std::size_t>(s.options.workers, 4);
  s.server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  s.server.set_tcp_nodelay(true);
  // Only SO_REUSEADDR: the default SO_REUSEPORT would let a second game share the port.
  s.server.set_socket_options([](socket_t sock) {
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
  if (s.port > 0) return true;
  error = "cannot listen on " + Authority(s.options.host, s.options.port) + ": " +
          BindFailure(s.options.host, s.options.port);
  return false;
}

int WebServer::port() const { return impl_->port; }

std::string WebServer::url() const { return "http://" + Authority(impl_->options.host, impl_->port) + "/"; }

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
    if (s.thread.joinable()) s.thread.join();
  });
}

void WebServer::Impl::Routes() {
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) { return Screen(req, res); });

  server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return Handled::Unhandled;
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
  server.Get("/api/events", [this](const httplib::Request&, httplib::Response& res) { Events(res); });
  for (const char* kind : {"tap", "input", "slider"}) {
    const std::string path = std::string("/api/") + kind;
    server.Post(path, [this, kind](const httplib::Request& req, httplib::Response& res) { Input(req, res, kind); });
    server.Get(path, [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Allow", "POST");
      JsonError(res, 405, "use POST");
    });
  }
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
  if (!HostAllowed(req.get_header_value("Host"), options.host, port)) {
    JsonError(res, 403, "this server answers only to " + Authority(options.host, port));
    return Handled::Handled;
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
    if (Lower(origin).rfind(prefix, 0) != 0 || !HostAllowed(origin.substr(prefix.size()), options.host, port)) {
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
  auto out = std::make_shared<std::string>();
  const auto r = loop.Call([out](engine::Game& g) { *out = SceneEventData(g); });
  if (!r.ok()) return JsonError(res, r.status, r.error);
  res.set_content(*out, "application/json");
}

void WebServer::Impl::Events(httplib::Response& res) {
  auto stream = std::make_shared<std::shared_ptr<EventStream>>();
  EventHub* h = &hub;
  const auto r = loop.Call([stream, h](engine::Game& g) {
    // The page reconnects after a second when the stream drops.
    // The save notice only while there is one: a fresh scene clears the page's.
    const bool unsaved = g.store && !g.store->saveProblem().empty();
    *stream = h->Subscribe("retry: 1000\n" + SseMessage("scene", SceneEventData(g)) +
                           (unsaved ? SseMessage("savenotice", SaveNoticeEventData(g)) : std::string()));
  });
  if (!r.ok()) return JsonError(res, r.status, r.error);
  if (!*stream) return JsonError(res, 503, "no event stream can be opened now (too many open, or shutting down)");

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
