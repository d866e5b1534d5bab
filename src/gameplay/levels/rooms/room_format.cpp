// Turns a room file, a text map with a legend, into a plain object description. docs/content/rooms.md has the format.

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "engine/assets/json.h"
#include "engine/scene/object_template.h"
#include "gameplay/levels/door_kinds.h"
#include "gameplay/levels/rooms/room_map.h"

namespace Quorvan {
namespace {

constexpr const char* kSharedLegend = "levels/legend.yaml";
constexpr const char* kDefaultFrame = "templates/levels/layout";
constexpr char kStartSymbol = 'P';

/// How far past the map the camera may look. Below, it leaves room for the hop buttons, so that a hero on the floor
/// stands just above them; above, for the display.
constexpr float kViewBelow = 4.5f;
constexpr float kViewAbove = 3;

const Vec2 kUsualView{16, 28};
constexpr float kBackdropTowardsStart = 0.8f;

constexpr float kStartHeight = 1;
constexpr float kPortalHeight = 2.5f;

/// A door whose middle is at most this far from the room's middle line stands at the room's top or bottom...
constexpr float kOnMiddleLine = 0.5f;
/// ...one at least this far from it, on the room's left or right. Between the two, or on the middle line near half the
/// room's height, its side is not plain and the room must give it.
constexpr float kBesideMiddleLine = 1.5f;
constexpr float kOffHalfHeight = 1;

enum class Place { floor, ceiling, left, right, centre, area };
DESCRIBE_ENUM(Place, floor, ceiling, left, right, centre, area);

/// The keys of a legend entry that are for the room and not for the object.
struct Placing {
    Place place = Place::floor;
    bool each = false;
    std::string under;
    std::string like;
};
DESCRIBE_RECORD(Placing, place, each, under, like);

struct RoomSection {
    std::string terrain;
    std::string map;
    Node legend;
};
DESCRIBE_RECORD(RoomSection, terrain, map, legend);

/// The map under `key`, made if need be.
Node& Within(Node& map, const std::string& key) {
    const auto found = std::ranges::find(map.items, key, &Node::key);
    return found != map.items.end() ? *found : map.Set(key, {});
}

Node& AddChild(Node& object, Node child) {
    Node& children = Within(object, "children");
    children.AsList();
    children.kind = Node::Kind::List;
    return children.items.emplace_back(std::move(child));
}

Node BoxObject(const Rect& box) {
    Node object;
    object.Set("position", Encode(box.Centre()));
    Within(object, "BoxCollider").Set("size", Encode(box.Size()));
    return object;
}

class RoomBuilder {
public:
    explicit RoomBuilder(const Node& file) : source(file.At("room")), room(file) {
        DecodeContext context;
        Decode(source, section, context);
        try {
            map = RoomMap(section.map);
        } catch (const std::invalid_argument& problem) {
            source.At("map").Fail(problem.what());
        }
    }

    Node Build() && {
        std::erase_if(room.items, [](const Node& entry) { return entry.key == "room"; });
        if (!room.Find("template")) room.Set("template", Encode(kDefaultFrame));
        FitFrame();
        AddTerrain();
        for (const char symbol : std::set(section.map.begin(), section.map.end())) {
            const bool isBuiltIn = symbol == RoomMap::kSolid || symbol == RoomMap::kOpen || symbol == kStartSymbol;
            if (!isBuiltIn && symbol != '\n' && symbol != ' ') AddObjects(symbol);
        }
        // What the file overrides may be one of the objects added here.
        std::ranges::stable_partition(room.items, [](const Node& entry) { return entry.key != "override"; });
        return std::move(room);
    }

private:
    Node& Part(const std::string& name) { return Within(Within(room, "override"), name); }

    Rect Bounds() const { return map.ToRoom(CellBox{{0, 0}, map.Size()}); }
    Rect ViewBounds() const { return {Bounds().min - Vec2(0, kViewBelow), Bounds().max + Vec2(0, kViewAbove)}; }

    void FitFrame() {
        Part("GridBounds").Merge(BoxObject(Bounds()));

        const auto [low, high] = ViewBounds();
        const std::vector<Vec2> corners{low, {high.x, low.y}, high, {low.x, high.y}};
        Within(Part("CameraBorder"), "PolygonCollider").Set("points", Encode(corners));

        const std::vector<CellBox> starts = map.Groups(kStartSymbol);
        if (starts.size() != 1) source.At("map").Fail("expected one P, where the hero comes in");
        const Rect start = map.ToRoom(starts.front());
        Part("Start").Set("position", Encode(Vec2(start.Centre().x, start.min.y + kStartHeight)));
        Part("Portal").Set("position", Encode(Vec2(start.Centre().x, start.min.y + kPortalHeight)));
    }

    void AddTerrain() {
        for (const Rect& block : map.Blocks()) {
            AddChild(Part("Blocks"), BoxObject(block)).Set("template", Encode("templates/levels/block"));
        }
        Node& terrain = Within(Part("Terrain"), "Terrain");
        terrain.Set("look", source.At("terrain"));
        terrain.Set("map", source.At("map"));

        const Node& name = source.At("terrain");
        if (!Content::Get().Has(name.AsText() + ".yaml")) name.Fail("there is no terrain '" + name.AsText() + "'");
        const Node& look = Content::Get().Yaml(name.AsText() + ".yaml");
        Node& backdrop = AddChild(room, {});
        backdrop.Set("template", look.At("backdrop"));
        backdrop.Set("position", Encode(BackdropPosition()));
    }

    /// Its layers go most of the way with the camera from wherever that starts, so it belongs near the first view.
    Vec2 BackdropPosition() const {
        const Rect view = ViewBounds();
        const Vec2 leeway = glm::max(view.Size() - kUsualView, 0.f) / 2.f;
        const Vec2 start = map.ToRoom(map.Groups(kStartSymbol).front()).Centre() - view.Centre();
        return view.Centre() + glm::clamp(start, -leeway, leeway) * kBackdropTowardsStart;
    }

    /// The room's entry over the shared one, over the entry that either is `like`.
    Node EntryFor(char symbol) const {
        const Node& shared = Content::Get().Yaml(kSharedLegend);
        Node entry;
        for (const Node* legend : {&shared, &section.legend}) {
            const Node* found = legend->Find({&symbol, 1});
            if (!found) continue;
            if (const Node* like = found->Find("like")) {
                const Node* model = section.legend.Find(like->AsText()) ? &section.legend : &shared;
                if (!model->Find(like->text)) like->Fail("no legend has the entry '" + like->text + "'");
                entry = model->At(like->text);
            }
            entry.Merge(*found);
        }
        if (entry.IsNull()) source.At("map").Fail(std::string("the legend has no '") + symbol + "'");
        return entry;
    }

    void AddObjects(char symbol) {
        Node entry = EntryFor(symbol);
        Placing placing;
        DecodeContext context{.skipUnknownKeys = true};
        Decode(entry, placing, context);
        std::erase_if(entry.items, [keys = Encode(placing)](const Node& item) { return keys.Find(item.key); });

        const bool needsSide = IsDoor(entry) && !GivesSide(entry);
        for (const CellBox& cells : placing.each ? CellsOf(symbol) : map.Groups(symbol)) {
            Node& parent = placing.under.empty() ? room : Part(placing.under);
            Node& object = AddChild(parent, entry);
            const Vec2 position = PlaceObject(object, placing.place, map.ToRoom(cells));
            if (needsSide) Within(object, "LevelDoors").Set("doorLocation", Encode(EnumName(SideOf(position))));
        }
    }

    /// Whether the entry, or a template that it is made from, is a door.
    static bool IsDoor(const Node& entry) {
        if (entry.Find("LevelDoors")) return true;
        const Node* base = entry.Find("template");
        const std::string file = base ? base->AsText() + ".yaml" : "";
        return base && Content::Get().Has(file) && IsDoor(Content::Get().Yaml(file));
    }

    static bool GivesSide(const Node& entry) {
        const Node* door = entry.Find("LevelDoors");
        return door && door->Find("doorLocation");
    }

    /// The side of the room that a door standing at `sill` is on.
    DoorLocation SideOf(Vec2 sill) const {
        const Vec2 fromMiddle = sill - Bounds().Centre();
        if (std::abs(fromMiddle.x) >= kBesideMiddleLine)
            return fromMiddle.x < 0 ? DoorLocation::Left : DoorLocation::Right;
        if (std::abs(fromMiddle.x) <= kOnMiddleLine && std::abs(fromMiddle.y) >= kOffHalfHeight) {
            return fromMiddle.y > 0 ? DoorLocation::Up : DoorLocation::Down;
        }
        source.At("map").Fail(
            fmt::format("the door at {}, {} is on no plain side of the room: give its LevelDoors a "
                        "doorLocation in the legend",
                        sill.x, sill.y));
    }

    std::vector<CellBox> CellsOf(char symbol) const {
        std::vector<CellBox> cells;
        for (Vec2Int cell(0, map.Size().y); cell.y-- > 0;) {
            for (cell.x = 0; cell.x < map.Size().x; ++cell.x) {
                if (map.At(cell) == symbol) cells.push_back({cell, cell + 1});
            }
        }
        return cells;
    }

    /// Gives the object its position, and returns it.
    static Vec2 PlaceObject(Node& object, Place place, const Rect& box) {
        Vec2 anchor = box.Centre();
        if (place == Place::floor) anchor.y = box.min.y;
        if (place == Place::ceiling) anchor.y = box.max.y;
        if (place == Place::left) anchor.x = box.min.x;
        if (place == Place::right) anchor.x = box.max.x;
        if (place == Place::area) Within(object, "BoxCollider").Set("size", Encode(box.Size()));

        Vec2 offset(0);
        DecodeContext context;
        if (const Node* position = object.Find("position")) Decode(*position, offset, context);
        object.Set("position", Encode(anchor + offset));
        return anchor + offset;
    }

    const Node& source;
    RoomSection section;
    RoomMap map;
    Node room;
};

[[maybe_unused]] const bool kRegistered =
    ObjectTemplate::RegisterFormat("room", [](const Node& file) { return RoomBuilder(file).Build(); });

}  // namespace
}  // namespace Quorvan
