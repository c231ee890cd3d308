#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace app {

// One message, shared by every stream it goes to.
using Message = std::shared_ptr<const std::string>;

// One open event stream: messages wait here until the stream's connection writes them.
class EventStream {
 public:
  // Waits up to `timeout` for messages and takes all of them. Returns false once the stream is
  // closed and nothing is left to write.
  bool Next(std::vector<Message>& out, std::chrono::milliseconds timeout);
  // The same, as copies.
  bool Next(std::vector<std::string>& out, std::chrono::milliseconds timeout);
  bool closed() const;
  // Called, from any thread and without the stream's lock, after each message and on closing,
  // so a connection can wait for its stream without a thread of its own.
  void SetWake(std::function<void()> wake);

 private:
  friend class EventHub;
  // Returns false when the stream had to be dropped because its reader fell too far behind.
  bool Push(Message message, std::size_t limit);
  void Close();
  void Wake();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Message> queue_;
  std::size_t queuedBytes_ = 0;
  bool closed_ = false;
  std::shared_ptr<std::function<void()>> onWake_;
};

// Fans each frame's event out to every open stream. Publish and Subscribe are called on the game
// thread, so a new stream's first message (the whole scene) and the changes after it never cross.
class EventHub {
 public:
  explicit EventHub(std::size_t maxStreams = 16, std::size_t maxQueuedBytes = 8u << 20);

  // Null when the hub is closed or full. `first` are the stream's opening messages, in order.
  std::shared_ptr<EventStream> Subscribe(std::vector<Message> first);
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
