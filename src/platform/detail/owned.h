#pragma once

#include <memory>

namespace tessory::platform {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    Release(object);
  }
};

// Owns an object of a C library, and hands it to `Release` at the end.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace tessory::platform
