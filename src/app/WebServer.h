#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace app {

class EventHub;
class GameLoop;

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port
  std::string webRoot;
  // An idle stream hears a comment this often, so proxies and the page know it is alive.
  std::chrono::milliseconds pingInterval{15000};
  // A request's headers arrive within this in all, counted from the connection's first byte or
  // the last answer however slowly they trickle; its body within the second after them.
  std::chrono::milliseconds headerTime{5000};
  std::chrono::milliseconds bodyTime{5000};
};

inline constexpr const char* kKeyCookie = "kolvrane_key";

inline constexpr std::size_t kMaxBodyBytes = 16 * 1024;

// The game's HTTP interface: the page's files, the scene, its event stream and the player's input.
// Only the served host may be named in Host (against DNS rebinding), and POSTs must be JSON from
// this origin (against cross-site requests). Reachable from other machines, it lets in only the
// holder of the key it prints: the printed address hands it to the page as a cookie.
class WebServer {
 public:
  WebServer(GameLoop& loop, EventHub& hub, ServerOptions options);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Takes the address; false with the reason when it can't.
  bool Bind(std::string& error);
  int port() const;
  // "http://HOST:PORT/", with "?key=KEY" when the player's key is needed.
  std::string url() const;
  // Off loopback every request must carry this key; empty on loopback.
  const std::string& key() const;
  // Serves on threads of its own.
  void Start();
  // Ends the open streams and closes every connection, then stops serving.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Whether a Host header names the server bound at `host`:`port`. Loopback binds also answer to
// the other loopback names; wildcard binds answer to any address literal, never to a DNS name.
bool HostAllowed(const std::string& hostHeader, const std::string& host, int port);

}  // namespace app
