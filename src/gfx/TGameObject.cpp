/*
 * Game objects move like sprites and leave their list once OutOfBounds reports 1. The list creates
 * members, links each one back to itself, and runs draw, move, collision and kill over them. A
 * member's back pointer is cleared before it is removed, and the list clears it when the list is
 * cleared or destroyed, so a member that outlives its list does not call into it.
 */
#include "gfx/TGameObject.h"

#include <cstdint>

#include "platform/Collision.h"

std::shared_ptr<TGameObject> TGameObject::Create(TGameImagePtr img, float px, float py) {
  auto object = std::make_shared<TGameObject>();
  object->SetImage(std::move(img));
  object->x = px;
  object->y = py;
  return object;
}

int TGameObject::Kill() {
  // Holding a reference keeps this object alive while the list drops its entry. Nulling the
  // pointer first makes a second Kill do nothing.
  std::shared_ptr<TSprite> keep = weak_from_this().lock();
  if (GameObjects) {
    TGameObjectList* list = GameObjects;
    GameObjects = nullptr;
    list->Remove(this);
  }
  return 0;
}

int TGameObject::Move() {
  TSprite::Move();
  // When this runs inside the list's Move walk, Kill only marks the entry, and the walk drops it
  // when it ends.
  if (OutOfBounds() == 1) Kill();
  return 0;
}

TGameObjectList::~TGameObjectList() { ForgetMembers(); }

void TGameObjectList::ForgetMembers() {
  for (const TGameObjectPtr& o : Items())
    if (o->GameObjects == this) o->GameObjects = nullptr;
}

void TGameObjectList::Clear() {
  ForgetMembers();
  TObjectList<TGameObject>::Clear();
}

TGameObjectPtr TGameObjectList::AddNew(int px, int py, TGameImagePtr image) {
  TGameObjectPtr object = TGameObject::Create(std::move(image), float(px), float(py));
  object->GameObjects = this;
  AddLast(object);
  return object;
}

int TGameObjectList::Draw() {
  ForEach([](TGameObject& o) { o.Draw(); });
  return 0;
}

int TGameObjectList::Move() {
  ForEach([](TGameObject& o) { o.Move(); });
  return 0;
}

int TGameObjectList::Collide() {
  ForEach([](TGameObject& o) {
    if (o.image && o.image->image)
      platform::collideImage(*o.image->image, float(int(o.x)), float(int(o.y)), 0, 0, 1,
                             reinterpret_cast<intptr_t>(&o));
  });
  return 0;
}

int TGameObjectList::Kill() {
  ForEach([](TGameObject& o) { o.Kill(); });
  return 0;
}
