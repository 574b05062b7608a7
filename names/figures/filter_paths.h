#pragma once

#include "names/figures/wide_unsigned.h"
#include "names/tables/entry_tally.h"
#include "names/tables/filter_automaton.h"
#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace names {

// A filter whose texts and bounds together leave more cases than are worth
// working through (long texts together with many syllables and letter bounds).
class FilterTooIntricate : public std::length_error {
public:
    FilterTooIntricate();
};

// One of a table's different entries, with its letters as a filter reads them.
struct FilterEntry {
    TalliedEntry tally;
    std::string letters; // LetterNumbers::encode()
};

// The draws of a name under a filter, entry by entry: at each position (0 to
// `leading` the name's entries, the last one its ending, then the end), the
// filter's states that some draw of the entries before it reaches and from
// which some draw of the rest gives a name the filter passes, with how many
// draws of the rest do. Worked out backwards from the end, exactly: the
// figures count with it, and the draw takes each entry in proportion to the
// draws of the rest it leaves.
class FilterPaths {
public:
    using State = FilterAutomaton::State;

    // Throws FilterTooIntricate when the states would be too many.
    FilterPaths(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter);

    std::uint32_t leading() const { return leading_; }
    const FilterAutomaton& automaton() const { return automaton_; }
    const LetterNumbers& letters() const { return letters_; }
    // The different entries the entry at `position` is drawn from.
    std::span<const FilterEntry> entries(std::uint32_t position) const
    {
        return position < leading_ ? syllables_ : endings_;
    }

    // The live states at position (0 to leading + 1), numbered from 0.
    std::size_t liveStates(std::uint32_t position) const { return positions_[position].states.size(); }
    State state(std::uint32_t position, std::size_t index) const { return positions_[position].states[index]; }
    // The number of a live state at position, if it is one.
    std::optional<std::size_t> find(std::uint32_t position, State state) const;
    // How many draws of the entries from position on lead from the live state
    // `index` to a name that passes.
    const WideUnsigned& draws(std::uint32_t position, std::size_t index) const
    {
        return positions_[position].draws[index];
    }

    // The entries that lead from the live state `index` at position to a live
    // state at the next one, in the order of entries(position).
    struct Step {
        std::uint32_t entry; // in entries(position)
        std::uint32_t next;  // the live state's number at position + 1
    };
    std::vector<Step> steps(std::uint32_t position, std::size_t index) const;

    // How many of the equally likely draws of a whole name (drawCount())
    // spell a name that passes.
    WideUnsigned passingDraws() const;
    // How many sequences of different entries (each entry counted once,
    // however often its table lists it) spell a name that passes.
    WideUnsigned passingSequences() const;

private:
    struct Position {
        std::vector<State> states;
        std::vector<WideUnsigned> draws;
        std::vector<WideUnsigned> sequences;
        std::unordered_map<State, std::size_t> index;
    };

    std::uint32_t leading_;
    LetterNumbers letters_;
    FilterAutomaton automaton_;
    std::vector<FilterEntry> syllables_;
    std::vector<FilterEntry> endings_;
    std::vector<Position> positions_;
};

} // namespace names
