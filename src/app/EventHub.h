#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace app {

// One open event stream: messages wait here until the stream's HTTP worker writes them.
class EventStream {
 public:
  // Waits up to `timeout` for messages and takes all of them. Returns false once the stream is
  // closed and nothing is left to write.
  bool Next(std::vector<std::string>& out, std::chrono::milliseconds timeout);
  bool closed() const;

 private:
  friend class EventHub;
  // Returns false when the stream had to be dropped because its reader fell too far behind.
  bool Push(const std::string& message, std::size_t limit);
  void Close();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::size_t queuedBytes_ = 0;
  bool closed_ = false;
};

// Fans each frame's event out to every open stream. Publish and Subscribe are called on the game
// thread, so a new stream's first message (the whole scene) and the changes after it never cross.
class EventHub {
 public:
  explicit EventHub(std::size_t maxStreams = 16, std::size_t maxQueuedBytes = 8u << 20);

  // Null when the hub is closed or full.
  std::shared_ptr<EventStream> Subscribe(std::string first);
  void Unsubscribe(const std::shared_ptr<EventStream>& stream);
  void Publish(const std::string& message);
  // Ends every stream; later subscriptions are refused.
  void Close();

  bool hasStreams() const { return count_.load(std::memory_order_relaxed) > 0; }
  // A hint, read off the game thread, so a stream that would be refused costs the game nothing.
  bool full() const { return count_.load(std::memory_order_relaxed) >= maxStreams_; }
  std::size_t streamCount() const { return count_.load(std::memory_order_relaxed); }

 private:
  const std::size_t maxStreams_;
  const std::size_t maxQueuedBytes_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<EventStream>> streams_;
  std::atomic<std::size_t> count_{0};
  bool closed_ = false;
};

// Server-Sent Events framing; `data` must hold no line break (compact JSON never does).
std::string SseMessage(const std::string& event, const std::string& data);

}  // namespace app
