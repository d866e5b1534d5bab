/*
 * Loads the translated texts and looks them up by key and language. ReSet first reads the rows
 * into list, pairing each cell with the language named in its column's header, and then builds
 * keyDic from list. GetString reads keyDic alone, so a later change to list does not reach it.
 */
#include "data/tables/language_config.h"

#include <array>

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

constexpr std::array kLanguages{"Afrikaans",
                                "Arabic",
                                "Basque",
                                "Belarusian",
                                "Bulgarian",
                                "Catalan",
                                "Chinese",
                                "ChineseSimplified",
                                "ChineseTraditional",
                                "Czech",
                                "Danish",
                                "Dutch",
                                "English",
                                "Estonian",
                                "Faroese",
                                "Finnish",
                                "French",
                                "German",
                                "Greek",
                                "Hebrew",
                                "Hindi",
                                "Hungarian",
                                "Icelandic",
                                "Indonesian",
                                "Italian",
                                "Japanese",
                                "Korean",
                                "Latvian",
                                "Lithuanian",
                                "Norwegian",
                                "Polish",
                                "Portuguese",
                                "Romanian",
                                "Russian",
                                "Slovak",
                                "Slovenian",
                                "Spanish",
                                "Swedish",
                                "Thai",
                                "Turkish",
                                "Ukrainian",
                                "Unknown",
                                "Vietnamese"};

// Checks a header cell against the known names, with exact spelling and case. The result refers to
// the header row's own text, so it must be copied to outlast that row.
const std::string& LanguageOf(const Cells& header, int column) {
    const std::string& name = header.Text(column);
    if (std::ranges::find(kLanguages, name) == kLanguages.end()) {
        header.Fail(column, "expected a language such as English, found \"" + name + "\"");
    }
    return name;
}

}  // namespace

void LanguageConfig::ReSet(const TableRow& headContents, const TableRows& data) {
    const Cells header(headContents, Cells::kHeaderRow);
    // Cleared before reading, so if a cell throws, the lookup stays empty although list keeps the
    // rows read so far.
    keyDic.clear();
    ReadRows(data, list, [&header](const Cells& cells) {
        KeyUnit unit{.Key = cells.Text(0)};
        // A row may be shorter than the header and then lacks the last languages. A longer one
        // fails in LanguageOf, which reports the missing header cell in row 1.
        for (int column = 1; column < cells.Count(); ++column) {
            unit.values.push_back({LanguageOf(header, column), cells.Text(column)});
        }
        return unit;
    });

    for (const KeyUnit& unit : list) {
        const auto [entry, isFirst] = keyDic.try_emplace(unit.Key);
        // A repeated key is skipped whole: a language that its first row lacks is not filled in
        // from a later one.
        if (!isFirst) continue;
        for (const ValueUnit& text : unit.values) entry->second.try_emplace(text.language, text.value);
    }
}

// An empty cell is still an entry and gives an empty string; nullopt means that the key or the
// language is absent.
std::optional<std::string> LanguageConfig::GetString(const std::string& key, const std::string& language) const {
    const auto texts = keyDic.find(key);
    if (texts == keyDic.end()) return std::nullopt;
    const auto text = texts->second.find(language);
    if (text == texts->second.end()) return std::nullopt;
    return text->second;
}

}  // namespace Quorvan
