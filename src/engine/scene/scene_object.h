#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an object stands in the world: takes its local points to world points.
struct Placement {
    glm::mat3 axes{1};
    Vec3 origin{0};

    Vec3 Apply(Vec3 local) const { return axes * local + origin; }
    Vec2 Apply(Vec2 local) const { return Vec2(axes[0]) * local.x + Vec2(axes[1]) * local.y + Vec2(origin); }
};

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a name, a transform and components. Its world owns it.
///
/// A raw pointer is good until the end of the frame, even to a destroyed object; keep a `Handle` for longer.
class SceneObject final : public Tracked {
    struct Permit {};  ///< Only a world constructs objects.

public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Vec2 drawOffset{0, 0};  ///< World shift of this object and its children when drawn; physics interpolates with it.

    /// An empty, active object: in the parent's world, or at the root of the running one.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(World& world, Permit) : world(world) {}
    ~SceneObject() override;

    World& GetWorld() const { return world; }
    std::string Path() const;  ///< "Root/Child/Object"

    /// At the end of the frame.
    void Destroy();
    void DestroyNow();

    bool IsActive() const { return activeInTree; }  ///< This object and all its ancestors.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }  ///< Copy it before changing the tree.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    bool IsWithin(const SceneObject& ancestor) const;  ///< True of the object itself too.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped.
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

    /// The child of that name, or the descendant along "Child/Grandchild".
    SceneObject* Child(std::string_view path) const;
    /// The nearest descendant of that name. In "Dialog/button" each name is sought, at any depth, under the one before.
    SceneObject* Descendant(std::string_view path) const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPlacement().origin; }
    Vec2 Position2D() const { return ToVec2(Position()); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;  ///< The product of the scales down the tree, axis by axis.
    void SetPosition(Vec3 position);
    void SetPosition2D(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetRight(Vec3 direction);  ///< The world rotation becomes a turn about z alone.
    void SetUp(Vec3 direction);

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Turn(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }  ///< About its own axes.

    const Placement& WorldPlacement() const {
        if (placementStale) UpdatePlacement();
        return placement;
    }
    /// Changes whenever the world placement may have: a cheap way to notice a move.
    std::uint32_t PlacementVersion() const {
        WorldPlacement();
        return placementVersion;
    }
    Vec3 ToWorld(Vec3 local) const { return WorldPlacement().Apply(local); }
    Vec3 ToLocal(Vec3 worldPoint) const;  ///< An axis of zero scale gives 0.
    Vec2 TotalDrawOffset() const;         ///< With its ancestors'.

    /// On an active object the component's `OnCreate` and `OnEnable` have run when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        ThrowMissing(typeid(T));
    }

    /// Searches this object, then its descendants in tree order.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const SceneObject* child : children) {
            if (!child->activeSelf && search == Search::ActiveOnly) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        ForEachInChildren<T>([&](T& match) { found.emplace_back(&match); }, search);
        return found;
    }

    /// `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachInChildren(const Visit& visit, Search search = Search::ActiveOnly) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const SceneObject* child : children) {
            if (child->activeSelf || search == Search::IncludeInactive) child->ForEachInChildren<T>(visit, search);
        }
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

private:
    friend class ObjectLoader;
    friend class Scenes;
    friend class World;

    std::vector<SceneObject*>& Siblings() const;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    static void RefreshInOrder(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void MarkMoved();
    void UpdatePlacement() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& world;
    std::size_t indexInWorld = 0;
    std::string scene;  ///< Of a root: the scene it goes with. Empty when it outlives scenes.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Placement placement;
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable std::uint32_t placementVersion = 0;
    mutable bool placementStale = true;

    bool activeSelf = true;
    bool activeInTree = false;
    bool dying = false;
};

}  // namespace engine
