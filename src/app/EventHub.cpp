/*
 * Fans event messages out to the open streams and keeps the latest entry per scene object, from
 * which a new stream's opening is made. The hub pushes one shared text into the streams' queues,
 * and a connection drains its queue with Next, prompted by the condition variable or a wake
 * callback. The hub's lock is taken before a stream's, and callbacks can run with the hub's lock
 * held, so they must not call back into the hub.
 */
#include "app/EventHub.h"

#include <algorithm>

namespace app {

// Appends to out, and returns false once the stream is closed and out is empty, so messages queued
// before Close are still delivered. Pass an empty vector: leftovers would hide the end.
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
  // Run once at once, so a message or close from before the callback was set is not missed.
  Wake();
}

void EventStream::Wake() {
  std::shared_ptr<std::function<void()>> wake;
  {
    std::lock_guard lock(mutex_);
    // Copied under the lock but called outside it, so the callback may call Next, and SetWake
    // can't destroy it mid-call.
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
    // With a limit of 100 and 80 bytes queued, a message of 20 fits and one of 21 closes the
    // stream.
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
  return SubscribeLocked(std::move(first));
}

std::shared_ptr<EventStream> EventHub::SubscribeLocked(std::vector<Message> first) {
  if (closed_ || streams_.size() >= maxStreams_) return nullptr;
  auto stream = std::make_shared<EventStream>();
  // The opening messages always fit, however large the scene.
  std::size_t total = 0;
  for (const auto& m : first) total += m->size();
  for (auto& m : first) stream->Push(std::move(m), maxQueuedBytes_ + total);
  // Joined after its opening is queued, so published messages come behind it.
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
  PushLocked(shared);
}

void EventHub::PushLocked(const Message& message) {
  // Push returns false for a stream closed earlier or just overflowed, and either is dropped here.
  std::erase_if(streams_, [&](const std::shared_ptr<EventStream>& s) { return !s->Push(message, maxQueuedBytes_); });
  count_ = streams_.size();
}

bool EventHub::Update(std::uint64_t version, std::vector<std::pair<int, PageEntry>> changed,
                      const std::function<std::string()>& message) {
  // Storing and pushing share one lock, so a new stream gets a change in its opening or as an
  // event, not both. Entries are stored even with no streams open, but the text is then not built.
  std::lock_guard lock(mutex_);
  version_ = version;
  for (auto& [id, e] : changed) {
    if (id < 0) continue;
    const auto i = static_cast<std::size_t>(id);
    // Id 7 with 3 entries grows the table to 8; Build skips the gaps while they have no json.
    if (i >= entries_.size()) entries_.resize(i + 1);
    entries_[i] = std::move(e);
  }
  if (!message || streams_.empty()) return false;
  PushLocked(std::make_shared<const std::string>(message()));
  return true;
}

void EventHub::PublishNotice(const std::string& message, bool shown) {
  const Message shared = std::make_shared<const std::string>(message);
  std::lock_guard lock(mutex_);
  // A shown notice is kept for later openings; a hidden one clears it, yet is still pushed.
  notice_ = shown ? shared : nullptr;
  PushLocked(shared);
}

std::shared_ptr<SceneCopy> EventHub::CopyLocked() {
  // One copy serves a version, so changed entries need a new version number or readers keep
  // getting the old copy.
  if (!copy_ || copy_->version() != version_) copy_ = std::make_shared<SceneCopy>(version_, entries_);
  return copy_;
}

std::shared_ptr<SceneCopy> EventHub::Copy() {
  std::lock_guard lock(mutex_);
  return CopyLocked();
}

EventHub::Opened EventHub::SubscribeToCopy() {
  std::lock_guard lock(mutex_);
  if (closed_) return {};
  // Only the player's pages open streams here (tabs, reloads): the newest wins over the oldest.
  if (streams_.size() >= maxStreams_) {
    streams_.front()->Close();
    streams_.erase(streams_.begin());
  }
  Opened out;
  out.copy = CopyLocked();
  std::vector<Message> first{out.copy->Opening()};
  if (notice_) first.push_back(notice_);
  out.stream = SubscribeLocked(std::move(first));
  return out;
}

std::string EntryJson(const PageEntry& e, bool visible, bool page) {
  if (!e.json || e.json->empty()) return "{}";
  // Drops the closing brace to append fields: {"a":1} becomes {"a":1,"visible":true}. The stored
  // object needs at least one member, as a comma follows directly.
  std::string j(*e.json, 0, e.json->size() - 1);
  j += visible ? ",\"visible\":true" : ",\"visible\":false";
  if (page && e.unsent > 0) {
    j += ",\"unsent\":";
    j += std::to_string(e.unsent);
  }
  j += '}';
  return j;
}

SceneCopy::SceneCopy(std::uint64_t version, std::vector<PageEntry> entries)
    : version_(version), entries_(std::move(entries)) {}

std::string SceneCopy::Build(bool pageOnly) const {
  // Parents come before their children, so one pass settles every object's visibility.
  std::vector<char> visible(entries_.size(), 0);
  std::string out = "{\"version\":" + std::to_string(version_) + ",\"objects\":[";
  bool first = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const PageEntry& e = entries_[i];
    if (!e.json) continue;
    // A parent at the same or a later index counts as hidden, and so does one without json.
    const bool parentShown = e.parent < 0 || (static_cast<std::size_t>(e.parent) < i && visible[static_cast<std::size_t>(e.parent)]);
    // Settled before the sent check, so children of an unsent object still inherit the right
    // visibility.
    visible[i] = e.active && parentShown;
    if (pageOnly && !e.sent) continue;
    if (!first) out += ',';
    first = false;
    out += EntryJson(e, visible[i], pageOnly);
  }
  out += "]}";
  return out;
}

const std::string& SceneCopy::State() {
  // Built on first demand and once per copy, even with several threads asking; the reference lasts
  // as long as the copy.
  std::call_once(stateMade_, [this] { state_ = Build(false); });
  return state_;
}

const std::string& SceneCopy::StateGzip() {
  std::call_once(stateZipped_, [this] { stateGzip_ = Gzip(State()); });
  return stateGzip_;
}

const Message& SceneCopy::Opening() {
  // The retry field tells the page to wait 1000 ms before reconnecting.
  std::call_once(openingMade_, [this] { opening_ = std::make_shared<const std::string>("retry: 1000\n" + SseMessage("scene", Build(true))); });
  return opening_;
}

const GzipOpening& SceneCopy::OpeningGzip() {
  std::call_once(openingZipped_, [this] { openingGzip_ = GzipOpen(*Opening()); });
  return openingGzip_;
}

void EventHub::Close() {
  std::lock_guard lock(mutex_);
  // Later subscriptions are refused, while readers holding a stream can still drain it.
  closed_ = true;
  for (auto& s : streams_) s->Close();
  streams_.clear();
  count_ = 0;
}

std::string SseMessage(const std::string& event, const std::string& data) {
  std::string m;
  // The 16 covers the fixed text: 7 + 7 + 2 characters. Data must hold no line break, which would
  // end its field early.
  m.reserve(event.size() + data.size() + 16);
  m += "event: ";
  m += event;
  m += "\ndata: ";
  m += data;
  m += "\n\n";
  return m;
}

}  // namespace app
