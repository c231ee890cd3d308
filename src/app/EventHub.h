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

#include "app/Gzip.h"

namespace app {

// One message, shared by every stream it goes to.
using Message = std::shared_ptr<const std::string>;

// What the hub keeps of one object: its JSON as last changed (without "visible", which follows
// from the ancestors) and what the page has of it.
struct PageEntry {
  Message json;  // compact, ends with '}'; null for an object not yet known
  int parent = -1;
  bool active = true;
  bool sent = false;  // part of the page's copy
  int unsent = 0;     // children not sent yet: a hidden part the page gets whole when it shows
};

// One version of the scene, as held by the hub. Each form is made once, by the first who asks.
class SceneCopy {
 public:
  SceneCopy(std::uint64_t version, std::vector<PageEntry> entries);
  std::uint64_t version() const { return version_; }
  // Every object: the /api/state body.
  const std::string& State();
  const std::string& StateGzip();
  // A new stream's first message: the objects the page is sent, and the page reconnects after a
  // second when the stream drops.
  const Message& Opening();
  const GzipOpening& OpeningGzip();

 private:
  std::string Build(bool pageOnly) const;
  const std::uint64_t version_;
  const std::vector<PageEntry> entries_;
  std::once_flag stateMade_, stateZipped_, openingMade_, openingZipped_;
  std::string state_, stateGzip_;
  Message opening_;
  GzipOpening openingGzip_;
};

// An object's JSON with its visibility and, for a hidden part not yet sent, its count of children.
std::string EntryJson(const PageEntry& e, bool visible, bool page);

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

// Fans each frame's event out to every open stream, and keeps the scene as the game last pushed
// it, so a reader or a new stream never asks the game thread. A new stream's first message (the
// page's copy) and the changes after it never cross: both are taken under the hub's lock.
class EventHub {
 public:
  explicit EventHub(std::size_t maxStreams = 16, std::size_t maxQueuedBytes = 8u << 20);

  // Null when the hub is closed or full. `first` are the stream's opening messages, in order.
  std::shared_ptr<EventStream> Subscribe(std::vector<Message> first);
  std::shared_ptr<EventStream> Subscribe(std::string first);
  void Unsubscribe(const std::shared_ptr<EventStream>& stream);
  void Publish(const std::string& message);
  // From the game thread after each frame: the scene's version, the entries that changed (by id)
  // and the maker of the frame's message (none when empty). The message is made under the hub's
  // lock, and only while a stream is open then: a stream opening at any moment gets the change
  // either in its scene or after it. True when a message went out.
  bool Update(std::uint64_t version, std::vector<std::pair<int, PageEntry>> changed,
              const std::function<std::string()>& message);
  // The page's save notice: sent to the open streams, and to each new one while `shown`.
  void PublishNotice(const std::string& message, bool shown);
  // The scene as of the last update.
  std::shared_ptr<SceneCopy> Copy();
  // A stream that opens on the current copy (and the save notice while there is one); at the
  // limit, the oldest stream is closed to make room.
  struct Opened {
    std::shared_ptr<EventStream> stream;  // null when the hub is closed
    std::shared_ptr<SceneCopy> copy;
  };
  Opened SubscribeToCopy();
  // Ends every stream; later subscriptions are refused.
  void Close();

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
  std::uint64_t version_ = 0;
  std::vector<PageEntry> entries_;
  std::shared_ptr<SceneCopy> copy_;
  Message notice_;
  std::shared_ptr<SceneCopy> CopyLocked();
  void PushLocked(const Message& message);
  std::shared_ptr<EventStream> SubscribeLocked(std::vector<Message> first);
};

// Server-Sent Events framing; `data` must hold no line break (compact JSON never does).
std::string SseMessage(const std::string& event, const std::string& data);

}  // namespace app
