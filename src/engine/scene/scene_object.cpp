/*
 * Keeps the scene tree and what follows from it: active states, world placements, and the notices
 * that components get when the tree changes. Setters store local values and mark the subtree
 * stale; a world placement is worked out only when it is read, from the ancestors down. Activity
 * spreads down at once, and the components it reaches are then refreshed in hook order. The world
 * holds the objects, so creating and destroying go through it.
 */
#include "engine/scene/scene_object.h"

#include <boost/core/demangle.hpp>
#include <tuple>

#include "engine/scene/object_path.h"
#include "engine/scene/register_component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kTinyScale = 1e-8f;

/// Axis by axis; where the divisor is zero the result is `fallback`'s.
Vec3 Divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int i = 0; i < 3; ++i) value[i] = std::abs(divisor[i]) > kTinyScale ? value[i] / divisor[i] : fallback[i];
    return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? parent->world : World::Current()).NewObject(parent);
    object.name = std::move(name);
    object.RefreshActive();
    return object;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::Destroy() {
    // Only queued, until `World::RunDestruction`. An object queued twice is destroyed once, since
    // `World::DestroyNow` skips emptied handles and dying objects.
    world.doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    world.DestroyNow({this});
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    // The flags of the whole subtree are settled before the first component is refreshed, so no
    // hook sees a half-switched tree.
    SpreadActive(affected);
    RefreshInOrder(affected);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dying && (!parent || parent->activeInTree);
    // Descendants depend on this flag and their own, so where it stays the same nothing below can
    // change. A child switched off by itself thus shields its subtree when the parent is switched
    // on.
    if (activeInTree == active) return;
    activeInTree = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActive(affected);
}

void SceneObject::RefreshInOrder(std::vector<Component*>& affected) {
    const auto order = [](const Component* component) { return component->order; };
    if (!std::ranges::is_sorted(affected, {}, order)) std::ranges::stable_sort(affected, {}, order);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::Notify(void (Component::*hook)()) {
    // By index, with the size read each time: a hook may add a component and so move the vector's
    // storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.finished) component.Guarded([&] { (component.*hook)(); });
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : world.roots;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent || dying) return;
    // Going under itself or a descendant would make a loop, and every walk up the parents would
    // then run forever.
    if (newParent && (newParent->IsWithin(*this) || &newParent->world != &world || !newParent->Lifetime().IsAlive())) {
        throw std::logic_error(Path() + " cannot go under " + newParent->Path());
    }
    // Read before the parent changes, since all three are derived from the chain of parents.
    const auto [position, rotation, scale] = std::tuple(Position(), Rotation(), WorldScale());

    SceneObject* oldParent = parent;
    // `Siblings` follows `parent`, so the object must leave the old list before the assignment and
    // join the new one after it.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    scene = world.activeScene;
    // Not left to the setters below: they do nothing when the local value comes out the same,
    // though a new parent still moves the object.
    MarkMoved();

    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 2 gives a local 3. On an axis where the parent's
        // scale is zero, the local scale stays as it was.
        SetLocalScale(parent ? Divided(scale, parent->WorldScale(), localScale) : scale);
    }
    Notify(&Component::OnParentChanged);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (newParent) newParent->Notify(&Component::OnChildrenChanged);
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // An object already taken out of the list while it is being destroyed must not be put back.
    if (std::erase(siblings, this) == 0) return;
    // The index counts without the object itself. Of three siblings, `MakeLastSibling` asks for 3,
    // and the two left clamp that to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::MakeLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

SceneObject* SceneObject::Child(std::string_view path) const {
    const auto [first, rest] = SplitPath(path);
    // Only the first child of that name is followed; a namesake after it is not tried.
    const auto found = std::ranges::find(children, first, &SceneObject::name);
    if (found == children.end()) return nullptr;
    return rest.empty() ? *found : (*found)->Child(rest);
}

SceneObject* SceneObject::Descendant(std::string_view path) const {
    return FindNearest(children, path);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (localPosition == position) return;
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (localRotation == rotation) return;
    // Unit length makes the conjugate equal the inverse, which `ToLocal` and `SetRotation` rely
    // on.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (localScale == scale) return;
    localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    // Called for its effect: it renews `worldRotation` together with the placement.
    WorldPlacement();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetRight(Vec3 direction) {
    SetEuler({0, 0, AngleOf(ToVec2(direction))});
}

void SceneObject::SetUp(Vec3 direction) {
    // Right is up turned a quarter clockwise: up (0, 1, 0) gives right (1, 0, 0).
    SetRight({direction.y, -direction.x, 0});
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the placement backwards: shift, turn, then scale. Without a turn, at local position 1
    // with scale 2, the parent's point 5 becomes (5 - 1) / 2 = 2.
    return Divided(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

Vec2 SceneObject::TotalDrawOffset() const {
    return parent ? drawOffset + parent->TotalDrawOffset() : drawOffset;
}

// A stale object has only stale descendants, so the walk can stop at one.
void SceneObject::MarkMoved() {
    if (placementStale) return;
    placementStale = true;
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::UpdatePlacement() const {
    glm::mat3 axes = glm::mat3_cast(localRotation);
    // Scales the columns, so a point is scaled along the object's own axes before it is turned.
    for (int i = 0; i < 3; ++i) axes[i] *= localScale[i];
    if (parent) {
        // Renews a stale parent first, and its `worldRotation` with it. A fresh object therefore
        // has only fresh ancestors, which is what lets `MarkMoved` stop early.
        const Placement& outer = parent->WorldPlacement();
        placement = {outer.axes * axes, outer.Apply(localPosition)};
        worldRotation = parent->worldRotation * localRotation;
    } else {
        placement = {axes, localPosition};
        worldRotation = localRotation;
    }
    placementStale = false;
    ++placementVersion;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    // Settles the turn among components of equal order: the one attached first runs first.
    component->serial = world.nextSerial++;
    const Component& attached = *component;
    if (const ComponentClass* description = ComponentClass::Of(typeid(attached))) {
        component->order = description->hookOrder;
    }
    return *components.emplace_back(std::move(component));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Called whether or not the object is active, and ahead of `Refresh`.
    added.Guarded([&] { added.OnLoaded(); });
    added.Refresh();
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + boost::core::demangle(type.name()));
}

}  // namespace engine
