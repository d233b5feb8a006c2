#pragma once
// Events with string types, delivered synchronously in registration order.
#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velora {

class EventDispatcher;

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const std::any& data() const { return data_; }
  template <class T>
  const T* dataAs() const {
    return std::any_cast<T>(&data_);
  }

  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // Stops bubbling after the current object's listeners have run.
  void stopPropagation() { stopped_ = true; }
  // Stops at once: no further listener, not even on the current object.
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool isPropagationStopped() const { return stopped_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  std::any data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedNow_ = false;
};

// Who a listener is: registering the same id twice for one type keeps one registration.
struct ListenerId {
  const void* owner = nullptr;
  std::string key;
  bool operator==(const ListenerId&) const = default;

  // Identity of a member function bound to an object.
  template <class T, class M>
  static ListenerId of(const T* obj, M member) {
    ListenerId id{obj, std::string(sizeof(M), '\0')};
    std::memcpy(id.key.data(), &member, sizeof(M));
    return id;
  }
  // A fresh identity nobody else has.
  static ListenerId unique();
};

using Listener = std::function<void(Event&)>;

class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Registers fn under id; a second registration of the same id for the same type is ignored.
  void addEventListener(std::string_view type, ListenerId id, Listener fn);
  // obj->member(event), identified by (obj, member).
  template <class T>
  void addEventListener(std::string_view type, T* obj, void (T::*member)(Event&)) {
    addEventListener(type, ListenerId::of(obj, member),
                     [obj, member](Event& e) { (obj->*member)(e); });
  }
  // obj->member() for listeners that only need to hear that something happened.
  template <class T>
  void addEventListener(std::string_view type, T* obj, void (T::*member)()) {
    addEventListener(type, ListenerId::of(obj, member),
                     [obj, member](Event&) { (obj->*member)(); });
  }
  // A lambda with a fresh identity; the returned id removes it.
  ListenerId on(std::string_view type, Listener fn);

  void removeEventListener(std::string_view type, const ListenerId& id);
  template <class T, class M>
  void removeEventListener(std::string_view type, T* obj, M member) {
    removeEventListener(type, ListenerId::of(obj, member));
  }
  // Every listener of a type, or every listener at all when type is empty.
  void removeEventListeners(std::string_view type = {});
  // Every listener whose id names this owner (teardown of a view).
  void removeListenersOf(const void* owner);

  bool hasEventListener(std::string_view type) const;
  bool hasEventListener(std::string_view type, const ListenerId& id) const;

  // Delivers to this object's listeners, then, for bubbling events, up the bubble chain.
  virtual void dispatchEvent(Event& event);
  void dispatchEventWith(std::string type, bool bubbles = false, std::any data = {});

 protected:
  // The next object on the bubbling road (a display object's parent).
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  // Keeps this object alive while an event is delivered to it (display objects return their
  // owning pointer), so a listener may drop the object from its tree during the delivery.
  virtual std::shared_ptr<void> keepAliveHandle() { return nullptr; }
  // Runs this object's listeners for event; false when the event was stopped at once.
  bool invokeListeners(Event& event);

 private:
  struct Entry {
    std::string type;
    ListenerId id;
    Listener fn;
    bool alive = true;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace velora
