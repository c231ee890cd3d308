#include "app/EventHub.h"

#include <algorithm>

namespace app {

bool EventStream::Next(std::vector<std::string>& out, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, timeout, [this] { return closed_ || !queue_.empty(); });
  while (!queue_.empty()) {
    out.push_back(std::move(queue_.front()));
    queue_.pop_front();
  }
  queuedBytes_ = 0;
  return !closed_ || !out.empty();
}

bool EventStream::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

bool EventStream::Push(const std::string& message, std::size_t limit) {
  bool open = true;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    if (queuedBytes_ + message.size() > limit) {
      // A reader this far behind reconnects and starts again from the whole scene.
      queue_.clear();
      queuedBytes_ = 0;
      closed_ = true;
      open = false;
    } else {
      queue_.push_back(message);
      queuedBytes_ += message.size();
    }
  }
  wake_.notify_one();
  return open;
}

void EventStream::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  wake_.notify_all();
}

EventHub::EventHub(std::size_t maxStreams, std::size_t maxQueuedBytes)
    : maxStreams_(maxStreams), maxQueuedBytes_(maxQueuedBytes) {}

std::shared_ptr<EventStream> EventHub::Subscribe(std::string first) {
  std::lock_guard lock(mutex_);
  if (closed_ || streams_.size() >= maxStreams_) return nullptr;
  auto stream = std::make_shared<EventStream>();
  stream->Push(first, maxQueuedBytes_ + first.size());
  streams_.push_back(stream);
  count_ = streams_.size();
  return stream;
}

void EventHub::Unsubscribe(const std::shared_ptr<EventStream>& stream) {
  std::lock_guard lock(mutex_);
  std::erase(streams_, stream);
  count_ = streams_.size();
}

void EventHub::Publish(const std::string& message) {
  std::lock_guard lock(mutex_);
  std::erase_if(streams_, [&](const std::shared_ptr<EventStream>& s) { return !s->Push(message, maxQueuedBytes_); });
  count_ = streams_.size();
}

void EventHub::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  for (auto& s : streams_) s->Close();
  streams_.clear();
  count_ = 0;
}

std::string SseMessage(const std::string& event, const std::string& data) {
  std::string m;
  m.reserve(event.size() + data.size() + 16);
  m += "event: ";
  m += event;
  m += "\ndata: ";
  m += data;
  m += "\n\n";
  return m;
}

}  // namespace app
