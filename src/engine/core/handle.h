#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace tessory {

// Base of everything a Handle can point to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

  bool IsAlive() const { return *life_ != nullptr; }

 protected:
  // Empties every handle to the object, which may stay in memory until the frame ends.
  void Retire() { *life_ = nullptr; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<Object*> life_ = std::make_shared<Object*>(this);
};

[[noreturn]] void AbortOnEmptyHandle();

// A reference to a scene object that reads as empty once the object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* object) : object_(object) {
    if (object) life_ = static_cast<const Object*>(object)->life_;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return life_ && *life_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) AbortOnEmptyHandle();
    return object;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<Object*> life_;
};

}  // namespace tessory
