#pragma once

#include "names/draw/drawn_name.h"
#include "names/draw/name_request.h"
#include "names/records/record_pieces.h"
#include "names/saying/ipa_transcription.h"
#include "names/saying/spoken_entry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace names {

// What one name's line is written from: the name as drawn, as its entries'
// pieces in the output's format, and where it is stressed.
struct NameRecord {
    const RecordPieces* pieces = nullptr;
    std::size_t syllables = 0;
    // Of these arrays, only the first `syllables` are set: a record is made
    // for every name written, so the rest are left as they are.
    std::array<const EntryPieces*, maxSyllables> entries;
    NameStress stress;
    // Each entry's IPA with what the transcription puts before it.
    std::array<const RecordPiece*, maxSyllables> ipa;

    NameRecord() = default;
    NameRecord(const DrawnName& name, const RecordPieces& inFormat) : pieces(&inFormat), syllables(name.syllables())
    {
        if (syllables > entries.size())
            throw std::length_error("a name of more than the most syllables");
        const auto table = inFormat.entries();
        for (std::size_t i = 0; i < syllables; ++i)
            entries[i] = &name.entry(table, i);
        stressOfEntries(
            stress, syllables, [&](std::size_t i) { return entries[i]->vowel; },
            [&](std::size_t i) { return entries[i]->codes.text(); });
        layOutTranscription(
            syllables, [&](std::size_t i) { return entries[i]->vowel ? std::size_t{1} : std::size_t{0}; },
            stress.ruling.stressed,
            [&](std::size_t i, SyllableBreak before) { ipa[i] = &entries[i]->ipa[static_cast<std::size_t>(before)]; });
    }

    const EntryPieces& entry(std::size_t i) const { return *entries[i]; }
};

// Appends the name, with an acute accent on its vowel number `accent` if any.
template <class Value>
void appendName(Value& value, const NameRecord& record, std::optional<std::size_t> accent = std::nullopt)
{
    std::size_t vowel = 0;
    for (std::size_t i = 0; i < record.syllables; ++i) {
        const EntryPieces& entry = record.entry(i);
        if (entry.vowel && accent == vowel++)
            value.append(entry.accented);
        else
            value.append(entry.display);
    }
}

// Appends the name's broad IPA transcription (names/ipa_transcription.h).
template <class Value>
void appendTranscription(Value& value, const NameRecord& record)
{
    for (std::size_t i = 0; i < record.syllables; ++i)
        value.append(*record.ipa[i]);
}

// The fields of a record, in the order every format writes them, under the
// keys that are the JSON keys and the TSV header. A writer offers
//   text(key, fill)     one text, which fill(value) appends
//   list(key, fill)     a list, whose items fill(items) appends, each ending
//                       in the format's separator
//   number(key, piece)  a whole number, or none (a null pointer)
// where value.append(piece) and items.append(piece) append one of the
// record's pieces, escaped for the format already. The values are only asked
// for when they are written, so the TSV header comes from a record of no
// name. A new field is one more line here.
template <class Writer>
void writeFields(const NameRecord& record, Writer& out)
{
    const std::size_t syllables = record.syllables;
    const auto vowels = record.stress.vowels();
    const StressRuling& ruling = record.stress.ruling;
    out.text("name", [&](auto& value) { appendName(value, record); });
    out.list("syllables", [&](auto& items) {
        for (std::size_t i = 0; i < syllables; ++i)
            items.append(record.entry(i).item);
    });
    out.text("legacy_hex", [&](auto& value) {
        for (std::size_t i = 0; i < syllables; ++i)
            value.append(record.entry(i).hex);
    });
    out.list("vowels", [&](auto& items) {
        for (std::size_t i = 0; i < syllables; ++i)
            items.append(record.entry(i).vowelItem); // empty for an entry without a vowel
    });
    // Positions among the vowels count from 1.
    out.number("stress", ruling.stressed ? &record.pieces->number(*ruling.stressed + 1) : nullptr);
    out.list("stress_choices", [&](auto& items) {
        for (std::size_t v = 0; v < vowels.size(); ++v)
            if (ruling.offers(vowels, v))
                items.append(record.pieces->numberItem(v + 1));
    });
    out.text("ipa", [&](auto& value) { appendTranscription(value, record); });
}

// A writer of writeFields() that writes nothing but counts the most bytes a
// record of `syllables` syllables can take: each text and list appends at
// most one piece for each syllable (an entry has one vowel or none), a number
// one piece, and each field is framed by its key and a few bytes of quotes,
// brackets and separators. Computed from writeFields() itself, a new field
// is counted too; the sink that takes the record checks the bound.
class RecordBound {
public:
    explicit RecordBound(std::size_t syllables) : syllables_(syllables) { }
    void text(std::string_view key, const auto&) { field(key, syllables_); }
    void list(std::string_view key, const auto&) { field(key, syllables_); }
    void number(std::string_view key, const RecordPiece*) { field(key, 1); }
    std::size_t bytes() const { return bytes_; }

private:
    // ,"key": and the quotes or brackets around a value; or a tab.
    static constexpr std::size_t fieldFraming = 8;
    void field(std::string_view key, std::size_t pieces)
    {
        bytes_ += key.size() + fieldFraming + pieces * RecordPiece::capacity;
    }
    std::size_t syllables_;
    std::size_t bytes_ = 0;
};

// The most bytes a record of a name of `syllables` syllables takes in any
// format: its fields, the braces around them and the line end.
inline std::size_t recordBytes(std::size_t syllables)
{
    constexpr std::size_t lineFraming = 8;
    RecordBound bound(syllables);
    writeFields(NameRecord{}, bound);
    return bound.bytes() + lineFraming;
}

} // namespace names
