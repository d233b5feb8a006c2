/*
 * Stores a dispatcher's listeners in registration order and calls them synchronously, first on the
 * target and then, for bubbling events, up its chain of parents. Entries are shared between the
 * list and the snapshot of a running dispatch, and the alive flag tells that snapshot about
 * removals. Listeners may therefore add or remove registrations, or drop the dispatcher itself,
 * while an event is being delivered.
 */
#include "velora/Event.h"

#include <algorithm>
#include <atomic>

namespace velora {

ListenerId ListenerId::unique() {
  // The counter's address serves as owner, so these ids can't equal one bound to an object, and
  // removeListenersOf for an object leaves them in place.
  static std::uint64_t next = 0;
  ListenerId id{&next, std::to_string(++next)};
  return id;
}

EventDispatcher::~EventDispatcher() {
  // A dispatch still running holds its own references to the entries; the flag keeps it from
  // calling the rest.
  for (auto& e : entries_) e->alive = false;
}

void EventDispatcher::addEventListener(std::string_view type, ListenerId id, Listener fn) {
  // The earlier registration keeps both its function and its place in the order.
  if (hasEventListener(type, id)) return;
  entries_.push_back(
      std::make_shared<Entry>(Entry{std::string(type), std::move(id), std::move(fn)}));
}

ListenerId EventDispatcher::on(std::string_view type, Listener fn) {
  ListenerId id = ListenerId::unique();
  addEventListener(type, id, std::move(fn));
  return id;
}

void EventDispatcher::removeEventListener(std::string_view type, const ListenerId& id) {
  std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
    if (e->type == type && e->id == id) {
      // Erasing alone would not stop a running dispatch, whose snapshot still holds the entry.
      e->alive = false;
      return true;
    }
    return false;
  });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
    if (type.empty() || e->type == type) {
      e->alive = false;
      return true;
    }
    return false;
  });
}

void EventDispatcher::removeListenersOf(const void* owner) {
  std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
    if (e->id.owner == owner) {
      e->alive = false;
      return true;
    }
    return false;
  });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const std::shared_ptr<Entry>& e) { return e->type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type, const ListenerId& id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const std::shared_ptr<Entry>& e) {
    return e->type == type && e->id == id;
  });
}

bool EventDispatcher::invokeListeners(Event& event) {
  // A snapshot: listeners added during the dispatch wait for the next one, and a listener
  // removed during it is skipped through its alive flag.
  std::vector<std::shared_ptr<Entry>> snapshot;
  for (auto& e : entries_)
    if (e->type == event.type()) snapshot.push_back(e);
  event.currentTarget_ = this;
  for (auto& e : snapshot) {
    if (!e->alive) continue;
    Listener fn = e->fn;  // the entry may be removed while it runs
    fn(event);
    // False also tells dispatchEvent to end the bubbling.
    if (event.stoppedNow_) return false;
  }
  return true;
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  // Clearing the flags lets an event that was stopped once be dispatched again.
  event.stopped_ = event.stoppedNow_ = false;
  if (!event.bubbles()) {
    std::shared_ptr<void> hold = keepAliveHandle();
    invokeListeners(event);
    return;
  }
  // The bubbling road is fixed, and held alive, before delivery starts.
  std::vector<std::pair<EventDispatcher*, std::shared_ptr<void>>> road;
  for (EventDispatcher* d = this; d; d = d->bubbleParent())
    road.emplace_back(d, d->keepAliveHandle());
  for (auto& [d, hold] : road) {
    // stopped_ is read after the object's listeners have run, so stopPropagation still lets its
    // remaining ones hear the event.
    if (!d->invokeListeners(event) || event.stopped_) break;
  }
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
  // The event lives on this stack frame, so listeners must not keep a reference to it.
  Event e(std::move(type), bubbles, std::move(data));
  dispatchEvent(e);
}

}  // namespace velora
