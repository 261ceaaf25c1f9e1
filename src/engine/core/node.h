#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace tessory {

class Canvas;
class CanvasGroup;
class Graphic;

// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A hook that T does not override still has the type of Component's own, and costs no call.
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;

// A scene object: a named rectangle in a tree, carrying components. Its parent owns it.
class Node final : public Object {
 public:
  Node(Stage& stage, Node* parent, std::string name, bool active);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Stage& stage() const { return stage_; }

  // ---- Tree. Later children draw over earlier ones.

  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string name, bool active = true);
  // The first descendant of that name, depth first.
  Node* Find(std::string_view name) const;
  // Makes this the last child of `parent`, keeping its world position, angle and scale.
  void SetParent(Node& parent);
  // The same, keeping its local values instead.
  void SetParentKeepingLocal(Node& parent);
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->children_.size() - 1); }

  bool IsActiveSelf() const { return activeSelf_; }
  // True when every ancestor is active too.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  // A held node is inactive, whatever its own state, until it is let go: a scene can then wake a
  // part at a time.
  void SetHeld(bool held);
  // Empties all handles to the subtree at once; its memory lasts to the end of the frame.
  void Destroy();

  // ---- Components.

  // On an active node the component wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component),
           {!InheritsFixedUpdate<T>, !InheritsUpdate<T>, !InheritsLateUpdate<T>});
    return *component;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Looks at this node, then up the tree.
  template <class T>
  T* GetInParent() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParent<T>();
  }
  // Visits this node's components and all below it, inactive ones too. Must not change the tree.
  template <class T, class Visit>
  void ForEach(const Visit& visit) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
    for (const auto& child : children_) child->ForEach<T>(visit);
  }

  // ---- Rectangle. Setters chain, for layout code.

  // The pivot's offset from the anchor point, in the parent's units.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Node& SetAnchoredPosition(Vec2 position);
  Node& SetAnchoredX(float x) { return SetAnchoredPosition({x, anchoredPosition_.y}); }
  Node& SetAnchoredY(float y) { return SetAnchoredPosition({anchoredPosition_.x, y}); }
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  Node& SetPivot(Vec2 pivot);
  Vec2 Size() const;
  // Along an axis whose anchors are apart, this is added to the distance between them.
  Node& SetSize(Vec2 size);
  // Fills the parent, less a margin on each side.
  Node& Stretch(Vec2 margin = {0, 0});
  // In the node's own units, around its pivot.
  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  // ---- Transform. Without "Local" a value is in the world; angles read back in 0 to 360.

  Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
  Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 Position() const { return ToWorld().origin; }
  Node& SetPosition(Vec2 world);
  Vec2 LocalScale() const { return scale_; }
  Node& SetLocalScale(Vec2 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }
  Vec2 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
  Node& SetWorldScale(Vec2 scale);
  float LocalAngle() const { return angle_; }
  Node& SetLocalAngle(float degrees);
  float Angle() const { return parent_ ? WrapAngle(parent_->Angle() + angle_) : angle_; }
  Node& SetAngle(float degrees);

  Affine ToParent() const;
  Affine ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }
  Vec2 LocalToWorld(Vec2 local) const { return ToWorld().Apply(local); }
  // The origin when the node is scaled to zero.
  Vec2 WorldToLocal(Vec2 world) const;

  // The components that drawing asks every node for, kept at hand.
  struct Visuals {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
  };
  const Visuals& visuals() const { return visuals_; }
  // Cuts what is drawn and touched below this node to its rectangle.
  bool ClipsChildren() const { return clipsChildren_; }
  Node& SetClipsChildren(bool clips);

  struct Passes {
    bool fixedUpdate, update, lateUpdate;
  };

 private:
  friend class Component;

  void Attach(std::unique_ptr<Component> component, Passes passes);
  void Detach(Component& component);
  void RefreshVisuals();
  void MoveUnder(Node& parent);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void Dispose();
  Vec2 AnchorPoint() const;

  Stage& stage_;
  Node* parent_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Visuals visuals_;

  Vec2 anchoredPosition_{0, 0};
  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 size_{0, 0};
  Vec2 scale_{1, 1};
  float angle_ = 0;
  Vec2 heading_{1, 0};

  bool activeSelf_;
  bool active_;
  bool held_ = false;
  bool clipsChildren_ = false;
  bool disposing_ = false;
};

// An argument that names a node: the node itself, one of its components, or a handle to either.
class NodeRef {
 public:
  NodeRef(Node& node) : node_(node) {}
  NodeRef(const Component& component) : node_(component.node()) {}
  template <class T>
  NodeRef(const Handle<T>& handle) : NodeRef(*handle) {}

  Node& operator*() const { return node_; }
  Node* operator->() const { return &node_; }

 private:
  Node& node_;
};

}  // namespace tessory
