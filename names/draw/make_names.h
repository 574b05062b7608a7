#pragma once

#include "names/draw/drawn_name.h"
#include "names/draw/filtered_draw.h"
#include "names/draw/name_generator.h"
#include "names/draw/name_sinks.h"
#include "names/draw/prepared_request.h"
#include "names/draw/random_draw.h"
#include "names/draw/unique_names.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace names {

// Making the names of a prepared request (prepared_request.h): the one entry
// point for every face.
//
// The names go to a sink of one of two kinds:
//  - a name sink, called with each name as drawn (DrawnName: the entries of
//    its syllables), for output that looks at the syllables one by one;
//  - a text sink (name_sinks.h) with a TextForm, for the names as lines of
//    text; plain lists are then written by the generator's inner loop.
// Every name is drawn the same way whatever the sink, so one seed gives the
// same names one by one, as 8-bit codes or in display form.
//
// Both return false when the sink stopped.
//
// With a filter, the names are drawn by a FilteredDraw; without one, exactly
// as they always were, so one seed gives the same names as before filters.
// A new way of making names is one more field of NameRequest, checked and
// worked out by prepare() and applied here beside the filter and the draw
// without repeats, so that every face and every sink gets it.

// A name sink: bool(const DrawnName&), false to stop.
template <class S>
concept NameSink = requires(S& sink, const DrawnName& name)
{
    {
        sink(name)
        } -> std::convertible_to<bool>;
};

// How a list is written as text: each name's entries in the vocabulary's form,
// then the line end.
template <class Entry>
struct TextForm {
    Vocabulary<Entry> vocabulary; // of the request's kind: 8-bit codes or display form
    LineEnd lineEnd = LineEnd::Lf;
};
// Compilers without deduction for aggregates (clang 14) need it said.
template <class Entry>
TextForm(Vocabulary<Entry>) -> TextForm<Entry>;
template <class Entry>
TextForm(Vocabulary<Entry>, LineEnd) -> TextForm<Entry>;

template <ThirtyTwoBitSource Rng, NameSink Sink>
bool makeNames(const PreparedRequest& prepared, Rng& rng, Sink&& sink)
{
    const NameRequest& request = prepared.request();
    const FilteredDraw* filtered = prepared.filteredDraw();
    const auto tables = prepared.tables();
    if (request.unique)
        return drawUniqueNames(tables, *prepared.paths(), request.count, rng, sink, filtered);
    std::array<std::uint32_t, maxSyllables> storage{};
    const std::span<std::uint32_t> positions(storage.data(), request.syllables);
    for (std::uint64_t k = 0; k < request.count; ++k) {
        if (filtered)
            filtered->draw(positions, rng);
        else
            drawName(tables, positions, rng);
        if (!sink(DrawnName{positions}))
            return false;
    }
    return true;
}

// Throws std::invalid_argument when the form's tables are not of the request's kind.
template <class Entry, ThirtyTwoBitSource Rng, TextSink Sink>
bool makeNames(const PreparedRequest& prepared, const TextForm<Entry>& form, Rng& rng, Sink& sink)
{
    const NameRequest& request = prepared.request();
    const FilteredDraw* filtered = prepared.filteredDraw();
    const auto tables = prepared.tables();
    if (form.vocabulary.syllables.size() != tables.syllables.size()
        || form.vocabulary.endings.size() != tables.endings.size())
        throw std::invalid_argument("the text form's tables are not of the request's kind");
    const NameShape oneName{1, request.leadingSyllables()};
    const std::size_t nameBytes = writeBufferSize<Entry>(oneName);

    if (request.unique) {
        const LineEndBlock lineEnd(form.lineEnd);
        return drawUniqueNames(
            tables, *prepared.paths(), request.count, rng,
            [&](const DrawnName& name) {
                char* out = sink.room(nameBytes);
                for (std::size_t i = 0; i < name.syllables(); ++i)
                    out = appendEntry(out, name.entry(form.vocabulary, i));
                return sink.commit(appendLineEnd(out, lineEnd));
            },
            filtered);
    }
    const std::uint64_t namesPerBlock = std::max<std::uint64_t>(1, sink.blockBytes() / nameBytes);
    for (std::uint64_t left = request.count; left > 0;) {
        const NameShape shape{std::min(left, namesPerBlock), oneName.leadingSyllables};
        char* out = sink.room(writeBufferSize<Entry>(shape));
        char* end = filtered ? writeFilteredNames(out, shape, form.vocabulary, form.lineEnd, *filtered, rng)
                             : writeNames(out, shape, form.vocabulary, form.lineEnd, rng);
        if (!sink.commit(end))
            return false;
        left -= shape.names;
    }
    return true;
}

} // namespace names
