/*
 * Recycles scene nodes by moving their handles between the free and spawned lists of a pool, which
 * is made at a template's first Spawn. Copies that are out sit at the scene root, and free ones
 * sit inactive under the manager's own node. A despawn names only the copy, so its pool is found
 * by searching the spawned lists.
 */
#include "foundation/core/g_pool_manager.h"

#include <algorithm>

#include "engine/gfx/graphic.h"
#include "platform/log.h"

namespace tessory {
namespace {

void WarnOfNull() { Log::Warn("Error Unable Despawn null Object"); }
void WarnOfUnknown() { Log::Warn("Unknown Despawn Object"); }

}  // namespace

Node* GPoolManager::Spawn(const Template& from) {
  if (!from) {
    Log::Warn("Error Unable Spawn null Object");
    return nullptr;
  }
  ObjectPool* pool = FindPool(from);
  if (!pool) pool = pools_.emplace_back(std::make_unique<ObjectPool>(ObjectPool{from})).get();

  Node* copy = nullptr;
  // The step pops the handle just read, whether it gave a node or was empty, so destroyed copies
  // drop out here.
  for (; !copy && !pool->free.empty(); pool->free.pop_back()) copy = pool->free.back().Get();
  if (!copy) copy = &from.Instantiate(node(), false);
  // Listed before it is activated, so that a copy that despawns itself on waking is found.
  pool->spawned.emplace_back(copy);
  copy->SetParent(SceneRoot());
  copy->SetActive(true);
  return copy;
}

void GPoolManager::Despawn(Node* copy) {
  if (!copy) return WarnOfNull();
  for (const auto& pool : pools_) {
    if (std::ranges::count(pool->spawned, copy, &Handle<Node>::Get)) return GiveBack(*pool, *copy);
  }
  WarnOfUnknown();
}

void GPoolManager::Despawn(Node* copy, float delay) { StartRoutine(DespawnLater(copy, delay)); }

Routine GPoolManager::DespawnLater(Handle<Node> copy, float delay) {
  // The handle, unlike a raw pointer, can come up empty after the wait; Despawn then only warns.
  co_await RealSeconds(delay);
  Despawn(copy.Get());
}

void GPoolManager::DespawnAll(const Template& from) {
  if (ObjectPool* pool = FindPoolOrWarn(from)) GiveBackAll(*pool);
}

void GPoolManager::DespawnEverything() {
  // An index stays valid if pools_ grows during the pass.
  for (size_t i = 0; i < pools_.size(); ++i) GiveBackAll(*pools_[i]);
}

std::vector<Handle<Node>> GPoolManager::GetAllActiveBlock(const Template& from) {
  if (!from) Log::Warn("Null object");
  const ObjectPool* pool = FindPool(from);
  if (!pool) return {};
  std::vector<Handle<Node>> active = pool->spawned;
  std::erase_if(active, [](const Handle<Node>& copy) { return !copy || !copy->IsActive(); });
  return active;
}

void GPoolManager::SetColorAll(const Template& from, Color color) {
  const ObjectPool* pool = FindPoolOrWarn(from);
  if (!pool) return;
  for (const Handle<Node>& copy : pool->spawned) {
    if (Graphic* graphic = copy ? copy->Get<Graphic>() : nullptr) graphic->SetColor(color);
  }
}

GPoolManager::ObjectPool* GPoolManager::FindPool(const Template& from) {
  for (const auto& pool : pools_) {
    if (pool->templateObject == from) return pool.get();
  }
  return nullptr;
}

GPoolManager::ObjectPool* GPoolManager::FindPoolOrWarn(const Template& from) {
  ObjectPool* pool = FindPool(from);
  if (!pool) from ? WarnOfUnknown() : WarnOfNull();
  return pool;
}

void GPoolManager::GiveBack(ObjectPool& pool, Node& copy) {
  const Handle<Node> handle = copy;
  std::erase(pool.spawned, handle);
  copy.SetActive(false);
  copy.SetParent(node());
  // Comes last, so that a Spawn during the steps above cannot hand out this copy.
  pool.free.push_back(handle);
}

void GPoolManager::GiveBackAll(ObjectPool& pool) {
  // Empty handles go first, since the loop dereferences the front one.
  std::erase(pool.spawned, Handle<Node>());
  while (!pool.spawned.empty()) GiveBack(pool, *pool.spawned.front());
}

}  // namespace tessory
