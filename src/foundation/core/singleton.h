#pragma once

#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/per_run.h"

namespace tessory {

// A component of which a scene holds one. It can be found from the moment it is constructed.
template <class T, class Base = Component>
class SceneSingleton : public Base {
 public:
  // Null while the scenes hold none.
  static T* Find() {
    for (const Handle<Component>& instance : PerRun<Instances>().all) {
      if (instance) return static_cast<T*>(instance.Get());
    }
    return nullptr;
  }
  static T& I() {
    T* instance = Find();
    if (!instance) AbortOnEmptyHandle();
    return *instance;
  }

 protected:
  template <class... Args>
  explicit SceneSingleton(Args&&... args) : Base(std::forward<Args>(args)...) {
    auto& all = PerRun<Instances>().all;
    std::erase(all, Handle<Component>());
    all.emplace_back(static_cast<Component*>(this));
  }

 private:
  struct Instances {
    std::vector<Handle<Component>> all;
  };
};

// The unqualified name of a class, out of the compiler's text for a function templated on it.
std::string ClassNameIn(std::string_view prettyFunction);

// One that is made on first use, as the object "[@ClassName]".
template <class T>
class AutoSceneSingleton : public SceneSingleton<T> {
 public:
  static T& I() {
    if (T* instance = SceneSingleton<T>::Find()) return *instance;
    return SceneRoot().AddChild("[@" + ClassNameIn(__PRETTY_FUNCTION__) + "]").template Add<T>();
  }
};

// A plain object of which the run has one, made on first use.
template <class T>
class Singleton {
 public:
  static T& I() { return PerRun<T>(); }
};

}  // namespace tessory
