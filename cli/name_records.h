#pragma once

#include "cli/record_pieces.h"

#include "names/drawn_name.h"
#include "names/ipa_transcription.h"
#include "names/spoken_entry.h"

#include <cstddef>
#include <optional>

namespace cli {

// What one name's line is written from: the name as drawn, the pieces of its
// kind's entries in the output's format, and where the name is stressed.
struct NameRecord {
    names::DrawnName name;
    const RecordPieces* pieces = nullptr;
    names::NameStress stress;

    NameRecord() = default;
    NameRecord(const names::DrawnName& drawn, const RecordPieces& inFormat)
        : name(drawn), pieces(&inFormat), stress(inFormat.stressOf(drawn))
    { }

    const EntryPieces& entry(std::size_t i) const { return name.entry(pieces->entries(), i); }
};

// Appends the name, with an acute accent on its vowel number `accent` if any.
template <class Value>
void appendName(Value& value, const NameRecord& record, std::optional<std::size_t> accent = std::nullopt)
{
    std::size_t vowel = 0;
    for (std::size_t i = 0; i < record.name.syllables(); ++i) {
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
    names::layOutTranscription(
        record.name.syllables(), [&](std::size_t i) { return record.entry(i).vowel ? 1 : 0; },
        record.stress.ruling.stressed,
        [&](std::size_t i, names::SyllableBreak before) {
            value.append(record.pieces->before(before));
            value.append(record.entry(i).ipa);
        });
}

// The fields of a record, in the order every format writes them, under the
// keys that are the JSON keys and the TSV header. A writer offers
//   text(key, fill)        one text, which fill(value) builds
//   list(key, n, item)     n texts, item(value, i) building the i-th
//   number(key, n)         a whole number, or none (an empty std::optional)
//   numbers(key, each)     whole numbers, which each(add) gives to add(n)
// where value.append(piece) appends one of the record's pieces. The values are
// only asked for when they are written, so the TSV header comes from a record
// of no name. A new field is one more line here.
template <class Writer>
void writeFields(const NameRecord& record, Writer& out)
{
    const std::size_t syllables = record.name.syllables();
    const auto vowels = record.stress.vowels();
    const names::StressRuling& ruling = record.stress.ruling;
    out.text("name", [&](auto& value) { appendName(value, record); });
    out.list("syllables", syllables, [&](auto& value, std::size_t i) { value.append(record.entry(i).display); });
    out.text("legacy_hex", [&](auto& value) {
        for (std::size_t i = 0; i < syllables; ++i)
            value.append(record.entry(i).hex);
    });
    out.list("vowels", vowels.size(),
             [&](auto& value, std::size_t i) { value.append(record.pieces->vowelLetter(vowels[i])); });
    // Positions among the vowels count from 1.
    out.number("stress", ruling.stressed ? std::optional(*ruling.stressed + 1) : std::nullopt);
    out.numbers("stress_choices", [&](auto add) {
        for (std::size_t i = 0; i < vowels.size(); ++i)
            if (ruling.offers(vowels, i))
                add(i + 1);
    });
    out.text("ipa", [&](auto& value) { appendTranscription(value, record); });
}

} // namespace cli
