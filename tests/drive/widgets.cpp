/*
 * Describes the visible widgets of the top world and finds where to tap one by name. A name is
 * matched against the object and its ancestors, and a number after a hash sign picks among several
 * matches. `FindTapPoint` then asks the world what would really take a touch at the widget's
 * centre, and refuses the point if that is something unrelated.
 */
#include "drive/widgets.h"

#include <charconv>

#include "engine/assets/json.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"

namespace drive {
namespace {

using namespace engine;

/// The path's last name is the object's own, and each before it that of some ancestor further out.
bool Matches(const SceneObject& object, std::string_view path) {
    // Without a slash, `slash + 1` wraps to 0 and the whole path is compared. Levels may be left
    // out: `Shop/Buy` matches a `Buy` anywhere below a `Shop`.
    const std::size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

// Parents come before their children, and this order gives the ordinals their meaning. An inactive
// object hides its whole subtree, but one without a visible rectangle is still searched.
void CollectVisible(const std::vector<SceneObject*>& objects, std::string_view path, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (Matches(*object, path) && VisibleRectOf(*object)) found.push_back(object);
        CollectVisible(object->Children(), path, found);
    }
}

SceneObject& FindVisible(World& world, const std::string& name) {
    const std::size_t hash = name.rfind('#');
    std::size_t ordinal = 1;
    // `Buy#2` means the second match. If no number can be read, the ordinal stays 1.
    if (hash != std::string::npos) std::from_chars(name.data() + hash + 1, name.data() + name.size(), ordinal);

    std::vector<SceneObject*> found;
    CollectVisible(world.Roots(), std::string_view(name).substr(0, hash), found);
    // An ordinal of 0 must be refused here, or the subtraction below would wrap.
    if (ordinal == 0 || ordinal > found.size()) throw std::runtime_error("no visible widget is named '" + name + "'");
    return *found[ordinal - 1];
}

}  // namespace

Node DescribeWidgets() {
    World& world = Engine::Get().TopWorld();
    const World::Scope scope(world);
    Node list = Node::Make(Node::Kind::List);
    for (const VisibleWidget& widget : ListVisibleWidgets(world)) {
        const Vec2Int corner = glm::round(widget.rect.min);
        const Vec2Int size = glm::round(widget.rect.Size());
        Node& entry = list.items.emplace_back();
        entry.Set("path", Encode(widget.path));
        entry.Set("text", Encode(widget.text));
        entry.Set("rect", Encode(std::vector{corner.x, corner.y, size.x, size.y}));
        entry.Set("tappable", Encode(widget.tappable));
    }
    return list;
}

Vec2 FindTapPoint(const std::string& name) {
    World& world = Engine::Get().TopWorld();
    const World::Scope scope(world);
    SceneObject& widget = FindVisible(world, name);
    // The rectangle is there to be read because `FindVisible` returns only objects that have one.
    const Vec2 point = VisibleRectOf(widget)->Centre();

    const SceneObject* taker = TouchTargetAt(world, point);
    if (!taker) throw std::runtime_error("'" + name + "' would not take the touch");
    // A label may be tapped for the control it is on, but not for a dialog's backing.
    const auto pressable = [&](const VisibleWidget& visible) { return visible.object == taker && visible.tappable; };
    const bool reaches = taker->IsWithin(widget) ||
                         (widget.IsWithin(*taker) && std::ranges::any_of(ListVisibleWidgets(world), pressable));
    if (!reaches) throw std::runtime_error("'" + taker->Path() + "' would take the touch");
    return point;
}

}  // namespace drive
