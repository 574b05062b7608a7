#pragma once

#include "names/tables/name_filter.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// The letters of a pair of tables and of a filter, each as a small number,
// so that text can be read letter by letter as one char a letter.
class LetterNumbers {
public:
    // Throws std::invalid_argument for an entry that begins with a mark: the
    // tables' entries must be whole letters.
    LetterNumbers(const Vocabulary<Syllable>& tables, const LetterFilter& filter);

    // Phonetic text (whole letters) as letter numbers, one char a letter.
    std::string encode(std::string_view phonetic) const;
    unsigned char number(const PhoneticText& letter) const { return numbers_.at(letter); }
    std::size_t size() const { return numbers_.size(); }

private:
    void add(const PhoneticText& letter);
    std::map<PhoneticText, unsigned char> numbers_;
};

// A filter as a deterministic automaton over letter numbers: it reads a
// name's letters one by one and, at the end, passes the name or not. Its
// state packs how much of the beginning has matched, how much of the ending
// and of the contained text the last letters match (as a Knuth-Morris-Pratt
// matcher does), and the letters read so far, counted up to where the
// bounds stop caring. A state from which no name can pass any more is dead.
class FilterAutomaton {
public:
    using State = std::uint32_t;
    static constexpr State dead = UINT32_MAX;

    FilterAutomaton(const LetterFilter& filter, const LetterNumbers& letters);

    State start() const { return 0; }
    State next(State state, unsigned char letter) const;
    // After each of `letters` (letter numbers) in turn; dead stays dead.
    State advance(State state, std::string_view letters) const;
    bool accepts(State state) const;

private:
    struct Parts {
        std::uint32_t begun, ended, contained, length;
    };
    Parts unpack(State state) const;
    State pack(const Parts& parts) const;

    std::size_t alphabet_;
    std::string begins_;
    std::vector<std::uint8_t> endMatcher_;     // (ending length + 1) x alphabet
    std::vector<std::uint8_t> containMatcher_; // (contained length + 1) x alphabet
    std::uint32_t endLength_ = 0;
    std::uint32_t containLength_ = 0;
    std::vector<bool> allowed_;
    std::uint32_t minLetters_ = 0;
    bool bounded_ = false;        // whether there is an upper bound on the letters
    std::uint32_t lengthTop_ = 0; // the count stops at this (the upper bound or the lower one)
};

} // namespace names
