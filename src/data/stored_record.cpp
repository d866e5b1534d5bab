#include "data/stored_record.h"

#include "engine/assets/json.h"

namespace Quorvan {
namespace {

/// A list whose entries are told apart by one field. The tutorial's are not completed: a player who is past it would be
/// sent back to a step he has no use for.
struct KeyedList {
    std::string_view owner;
    std::string_view name;
    std::string_view keyField;
    bool takesNewEntries = true;
};

constexpr KeyedList kKeyedLists[] = {
    {"", "list_propDataNum", "id"},
    {"", "list_chapterLevelInfo", "chapter"},
    {"weaponDatas", "list_weaponDatas_gun", "id"},
    {"weaponDatas", "list_weaponDatas_sword", "id"},
    {"talentData", "list_talentDataInfos", "str_id"},
    {"trainData", "list_DataInfo", "id"},
    {"storeData", "storeBoxData", "id"},
    {"dateTimeEvt", "list_datas", "id"},
    {"mainLayerModules", "list_info", "name"},
    {"newGuideItems", "list_datas", "id", false},
    {"newGuideItems", "list_evtMarkPointDatas", "id", false},
};

void FillGaps(Node& stored, const Node& firstRun);

Node* FindEntry(Node& list, std::string_view keyField, const std::string& key) {
    for (Node& entry : list.items) {
        const Node* field = entry.Find(keyField);
        if (field && field->text == key) return &entry;
    }
    return nullptr;
}

void FillList(Node& stored, const Node& firstRun, std::string_view owner) {
    const auto* list = std::ranges::find_if(kKeyedLists, [&](const KeyedList& candidate) {
        return candidate.owner == owner && candidate.name == firstRun.key;
    });
    if (list == std::end(kKeyedLists)) return;

    for (const Node& entry : firstRun.items) {
        if (Node* match = FindEntry(stored, list->keyField, entry.At(list->keyField).text)) {
            FillGaps(*match, entry);
        } else if (list->takesNewEntries) {
            stored.items.push_back(entry);
        }
    }
}

/// Both are maps. A value of the wrong kind is left for the decoder to refuse.
void FillGaps(Node& stored, const Node& firstRun) {
    for (const Node& field : firstRun.items) {
        const auto value = std::ranges::find(stored.items, field.key, &Node::key);
        if (value == stored.items.end() || value->IsNull()) {
            stored.Set(field.key, field);
        } else if (value->IsMap() && field.IsMap()) {
            FillGaps(*value, field);
        } else if (value->IsList() && field.IsList()) {
            FillList(*value, field, firstRun.key);
        }
    }
}

}  // namespace

AppData ReadStoredRecord(std::string_view json, const AppData& firstRun) {
    Node stored = ParseJson(json, "AppData");
    if (!stored.IsMap()) stored.Fail("expected an object");
    FillGaps(stored, Encode(firstRun));

    AppData record = firstRun;
    DecodeContext context{.skipUnknownKeys = true};
    Decode(stored, record, context);
    return record;
}

}  // namespace Quorvan
