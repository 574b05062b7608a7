#pragma once

#include "names/display_vocabulary.h"
#include "names/drawn_name.h"
#include "names/syllable_tables.h"

#include <cstddef>
#include <string_view>

namespace cli {

// What one name's record is written from: the name as drawn and the tables of
// its kind, as 8-bit codes and in display form.
struct NameRecord {
    names::DrawnName name;
    names::Vocabulary<names::Syllable> legacy;
    names::Vocabulary<names::DisplaySyllable> display;
};

// The fields of a record, in the order every format writes them, under the
// keys that are the JSON keys and the TSV header. A writer offers
//   text(key, fill)        one text, which fill(value) builds with
//                          value.append(text) and value.appendHex(bytes)
//   list(key, n, item)     n texts, item(i) giving the i-th
// The values are only asked for when they are written, so the TSV header comes
// from a record of no syllables. A new field is one more line here.
template <class Writer>
void writeFields(const NameRecord& record, Writer& out)
{
    const auto& name = record.name;
    out.text("name", [&](auto& value) {
        for (std::size_t i = 0; i < name.syllables(); ++i)
            value.append(name.entry(record.display, i).text());
    });
    out.list("syllables", name.syllables(),
             [&](std::size_t i) -> std::string_view { return name.entry(record.display, i).text(); });
    out.text("legacy_hex", [&](auto& value) {
        for (std::size_t i = 0; i < name.syllables(); ++i)
            value.appendHex(name.entry(record.legacy, i).text());
    });
}

} // namespace cli
