/*
 * Checks the room that record writers ask for against what they write. The first test runs each
 * writer over names of the greatest length, for both kinds, and keeps the longest record; the
 * second makes a writer commit more than it asked for and expects the sink to end the process.
 */
#include "names/draw/name_request.h"
#include "names/draw/name_sinks.h"
#include "names/records/record_fields.h"
#include "names/records/record_formats.h"
#include "names/records/saying_columns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace names;

namespace {

// Every record writer, with the room it asks for a name of n syllables.
struct Writer {
    const char* name;
    const PieceFormat& pieces;
    std::size_t (*bytes)(std::size_t);
    char* (*write)(char*, const NameRecord&);
};

// Each row pairs a writer with its own piece format and bound, and both line-ending writers use
// CrLf.
const Writer writers[] = {
    {"tsv", tsvPieces, recordBytes, [](char* at, const NameRecord& r) { return writeTsvRecord(at, r, LineEnd::CrLf); }},
    {"json", jsonPieces, recordBytes, [](char* at, const NameRecord& r) { return writeJsonRecord(at, r); }},
    {"stress and ipa", sayingPieces, sayingBytes,
     [](char* at, const NameRecord& r) {
         return writeSayingColumns(at, r, {true, true}, LineEnd::CrLf);
     }},
};

} // namespace

// The writers copy whole blocks trusting the room they asked for: the bounds
// must hold for the longest names there are, whatever their entries.
TEST(RecordBounds, HoldForTheLongestNamesOfEveryEntry)
{
    for (const auto kind : {NameKind::Man, NameKind::Woman}) {
        const auto tables = vocabularyFor(kind);
        for (const auto& writer : writers) {
            SCOPED_TRACE(writer.name);
            const RecordPieces pieces(kind, writer.pieces);
            const std::size_t room = writer.bytes(maxSyllables);
            std::string text;
            std::vector<std::uint32_t> positions(maxSyllables);
            std::size_t longest = 0;
            for (std::uint32_t s = 0; s < tables.syllables.size(); ++s) {
                for (std::uint32_t e = 0; e < tables.endings.size(); ++e) {
                    // All leading places hold syllable s and the last holds ending e, so the
                    // longest entry of each table is met in every place it can take, without
                    // trying mixed names.
                    std::fill(positions.begin(), positions.end() - 1, s);
                    positions.back() = e;
                    StringSink sink(text);
                    char* at = sink.room(room);
                    sink.commit(writer.write(at, NameRecord(DrawnName{positions}, pieces)));
                    longest = std::max(longest, text.size());
                }
            }
            EXPECT_LE(longest, room);
            // For a room of 400 bytes the longest record must lie between 101 and 400.
            EXPECT_GT(longest, room / 4) << "a bound this loose wastes the output blocks";
        }
    }
}

TEST(RecordBoundsDeathTest, ASinkStopsAWriterThatOutgrewItsRoom)
{
    // Five bytes against a room of four is the smallest overrun. Nothing is written, so the commit
    // alone must notice it.
    const auto overrun = [](auto& sink) {
        char* at = sink.room(4);
        sink.commit(at + 5);
    };
    std::string text;
    StringSink whole(text);
    EXPECT_DEATH(overrun(whole), "outgrew the room");
    BlockSink blocks(64, [](std::string_view) { return true; });
    EXPECT_DEATH(overrun(blocks), "outgrew the room");
}
