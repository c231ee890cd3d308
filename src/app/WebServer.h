#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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
  // The player's key, which every request but the time's must carry; empty: a new one.
  std::string key;
  // Shown on the page until the player taps it away (a save kept aside at the start); empty: none.
  std::string startNotice;
};

// A new player's key: 32 hexadecimal digits from the system's random source.
std::string NewKey();

inline constexpr const char* kKeyCookie = "kolvrane_key";

inline constexpr std::size_t kMaxBodyBytes = 16 * 1024;

// The game's HTTP interface: the page's files, the scene, its event stream and the player's input.
// Only the served host may be named in Host (against DNS rebinding), and POSTs must be JSON from
// this origin (against cross-site requests). It lets in only the holder of the key it prints, on
// loopback too, where every local program shares the player's address: the printed address hands
// the key to the page as a cookie.
class WebServer {
 public:
  WebServer(GameLoop& loop, EventHub& hub, ServerOptions options);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Takes the address; false with the reason when it can't.
  bool Bind(std::string& error);
  int port() const;
  // "http://HOST:PORT", as this machine reaches it.
  std::string origin() const;
  // "http://HOST:PORT/?key=KEY".
  std::string url() const;
  // The addresses to print, one per address of this machine when bound to all of them.
  std::vector<std::string> urls() const;
  // Every request but the time's must carry this key.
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
