#include "app/EventHub.h"

#include <algorithm>

namespace app {

bool EventStream::Next(std::vector<Message>& out, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, timeout, [this] { return closed_ || !queue_.empty(); });
  while (!queue_.empty()) {
    out.push_back(std::move(queue_.front()));
    queue_.pop_front();
  }
  queuedBytes_ = 0;
  return !closed_ || !out.empty();
}

bool EventStream::Next(std::vector<std::string>& out, std::chrono::milliseconds timeout) {
  std::vector<Message> messages;
  const bool open = Next(messages, timeout);
  for (const auto& m : messages) out.push_back(*m);
  return open;
}

bool EventStream::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void EventStream::SetWake(std::function<void()> wake) {
  {
    std::lock_guard lock(mutex_);
    onWake_ = std::make_shared<std::function<void()>>(std::move(wake));
  }
  Wake();
}

void EventStream::Wake() {
  std::shared_ptr<std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    wake = onWake_;
  }
  wake_.notify_all();
  if (wake && *wake) (*wake)();
}

bool EventStream::Push(Message message, std::size_t limit) {
  bool open = true;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    if (queuedBytes_ + message->size() > limit) {
      // A reader this far behind reconnects and starts again from the whole scene.
      queue_.clear();
      queuedBytes_ = 0;
      closed_ = true;
      open = false;
    } else {
      queuedBytes_ += message->size();
      queue_.push_back(std::move(message));
    }
  }
  Wake();
  return open;
}

void EventStream::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  Wake();
}

EventHub::EventHub(std::size_t maxStreams, std::size_t maxQueuedBytes)
    : maxStreams_(maxStreams), maxQueuedBytes_(maxQueuedBytes) {}

std::shared_ptr<EventStream> EventHub::Subscribe(std::vector<Message> first) {
  std::lock_guard lock(mutex_);
  if (closed_ || streams_.size() >= maxStreams_) return nullptr;
  auto stream = std::make_shared<EventStream>();
  // The opening messages always fit, however large the scene.
  std::size_t total = 0;
  for (const auto& m : first) total += m->size();
  for (auto& m : first) stream->Push(std::move(m), maxQueuedBytes_ + total);
  streams_.push_back(stream);
  count_ = streams_.size();
  return stream;
}

std::shared_ptr<EventStream> EventHub::Subscribe(std::string first) {
  return Subscribe(std::vector<Message>{std::make_shared<const std::string>(std::move(first))});
}

void EventHub::Unsubscribe(const std::shared_ptr<EventStream>& stream) {
  std::lock_guard lock(mutex_);
  std::erase(streams_, stream);
  count_ = streams_.size();
}

void EventHub::Publish(const std::string& message) {
  const Message shared = std::make_shared<const std::string>(message);
  std::lock_guard lock(mutex_);
  std::erase_if(streams_, [&](const std::shared_ptr<EventStream>& s) { return !s->Push(shared, maxQueuedBytes_); });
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
