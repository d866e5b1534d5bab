#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "foundation/game.h"

namespace Quorvan {

using TableRow = std::vector<std::string>;
using TableRows = std::vector<TableRow>;

/// Something that is filled from a sheet of texts.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual void ReSetData(const TableRow& headContents, const TableRows& data) = 0;
};

/// The base of every balance table. A bad cell throws `ContentError` with its row and column, counted as a spreadsheet
/// does: the header is row 1. The rows read before it stay.
class BaseConfig : public IConfig {
public:
    void ReSetData(const TableRow& headContents, const TableRows& data) final { ReSet(headContents, data); }

protected:
    virtual void ReSet(const TableRow& headContents, const TableRows& data) = 0;
};

/// Fills a table from "<name>.csv" in the content folder, and adds the file's name to any error.
void ImportTable(IConfig& table, std::string_view name);

template <class Config>
std::shared_ptr<Config> LoadTable(std::string_view name) {
    auto table = std::make_shared<Config>();
    ImportTable(*table, name);
    return table;
}

/// Throws `ContentError`: "<name>.csv" holds the rows of an id that has no table class.
[[noreturn]] void FailTableClass(std::string_view name, int id);

/// The table of one weapon or of the hero, as a class of its own: `Config` for the rows of `Id`.
template <class Config, int Id>
class TableOfId : public Config {
public:
    static constexpr int kId = Id;
};

/// A new, empty table of the first class among `First, Rest...` whose `kId` is `id`; null when none has it.
template <class Config, class First, class... Rest>
std::shared_ptr<Config> MakeTableOfId(int id) {
    if (id == First::kId) return std::make_shared<First>();
    if constexpr (sizeof...(Rest) > 0) {
        return MakeTableOfId<Config, Rest...>(id);
    } else {
        return nullptr;
    }
}

/// Fills one weapon's or the hero's table, as the empty class that `PerId` keeps for the id its rows carry (each with a
/// `kId`), so that the asset says whose table it is. Throws `ContentError` for an empty sheet or an id without a class.
template <class Config, class... PerId>
std::shared_ptr<Config> LoadTableOfId(std::string_view name) {
    const std::shared_ptr<Config> rows = LoadTable<Config>(name);
    const int id = rows->list_infos.empty() ? 0 : rows->list_infos.front().id;
    const std::shared_ptr<Config> table = MakeTableOfId<Config, PerId...>(id);
    if (!table) FailTableClass(name, id);
    table->list_infos = std::move(rows->list_infos);
    return table;
}

/// A table of `Row`s in sheet order, held as `Asset<Config>`. Lookups take the first row that matches; a miss gives
/// null where they return a pointer, and a row of zeros where they return a copy.
template <class Config, class Row>
class Table : public BaseConfig {
public:
    std::vector<Row> list_infos;

    static std::shared_ptr<Config> Load(std::string_view name) { return LoadTable<Config>(name); }

protected:
    template <class Test>
    const Row* Find(const Test& test) const {
        const auto found = std::find_if(list_infos.begin(), list_infos.end(), test);
        return found == list_infos.end() ? nullptr : &*found;
    }

    template <class Test>
    Row FindOrZero(const Test& test) const {
        const Row* row = Find(test);
        return row ? *row : Row{};
    }
};

/// A data asset that holds nothing.
struct TemplateConfig {};

}  // namespace Quorvan
