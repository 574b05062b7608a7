/*
 * Turns a letter filter into a state machine that reads a name as letter numbers and tells whether
 * it passes. The numbers come first, gathered from the tables and the filter together, because the
 * automaton looks up the filter's letters in them and sizes its own tables by their count. A state
 * is one integer holding four counters: next() unpacks it, moves each counter on and packs it
 * again, and accepts() compares the counters with their goals.
 */
#include "names/tables/filter_automaton.h"

#include "names/tables/letters.h"

#include <algorithm>
#include <stdexcept>

namespace names {
namespace {

// The matcher of a Knuth-Morris-Pratt search as a table: for each number of
// the pattern's letters the text's last letters match (0 to its length) and
// each letter, how many match after it. After a whole match the search goes on
// as from the longest end of the pattern that also begins it.
std::vector<std::uint8_t> matcher(const std::string& pattern, std::size_t alphabet)
{
    const std::size_t m = pattern.size();
    std::vector<std::uint8_t> table((m + 1) * alphabet, 0);
    if (m == 0)
        return table;
    const auto at = [&](std::size_t k, unsigned char letter) -> std::uint8_t& { return table[k * alphabet + letter]; };
    at(0, static_cast<unsigned char>(pattern[0])) = 1;
    std::size_t restart = 0;
    for (std::size_t k = 1; k <= m; ++k) {
        for (std::size_t letter = 0; letter < alphabet; ++letter)
            table[k * alphabet + letter] = table[restart * alphabet + letter];
        if (k < m) {
            at(k, static_cast<unsigned char>(pattern[k])) = static_cast<std::uint8_t>(k + 1);
            // restart is the state after reading the pattern without its first letter, so it is
            // below k and its row is already final. For "aba", the row after the whole match
            // copies row 1, so a following b leads to 2 and overlapping matches are found.
            restart = at(restart, static_cast<unsigned char>(pattern[k]));
        }
    }
    return table;
}

std::string encodeLetters(const std::vector<PhoneticText>& letters, const LetterNumbers& numbers)
{
    std::string text;
    for (const auto& letter : letters)
        text += static_cast<char>(numbers.number(letter));
    return text;
}

} // namespace

LetterNumbers::LetterNumbers(const Vocabulary<Syllable>& tables, const LetterFilter& filter)
{
    for (const auto table : {tables.syllables, tables.endings})
        for (const Syllable& entry : table) {
            // Entries are split one at a time, so a leading mark would count as a letter here, yet
            // in a name it would join the letter before it.
            if (entry.length > 0 && isLetterMark(entry.bytes[0]))
                throw std::invalid_argument("a table entry that begins with a mark");
            forEachLetter(entry.text(), [&](std::string_view letter) { add(PhoneticText(letter)); });
        }
    // The filter's letters get numbers even if no entry has them; otherwise number() would throw
    // when the filter is encoded.
    for (const auto* part : {&filter.beginsWith, &filter.endsWith, &filter.contains, &filter.avoid})
        for (const auto& letter : *part)
            add(letter);
    if (filter.only)
        for (const auto& letter : *filter.only)
            add(letter);
}

void LetterNumbers::add(const PhoneticText& letter)
{
    if (numbers_.contains(letter))
        return;
    // With 255 letters known the next still gets 255, the last number a byte holds; with 256 known
    // a new one is refused.
    if (numbers_.size() > UINT8_MAX)
        throw std::length_error("more than 256 letters");
    numbers_.emplace(letter, static_cast<unsigned char>(numbers_.size()));
}

std::string LetterNumbers::encode(std::string_view phonetic) const
{
    std::string text;
    forEachLetter(phonetic,
                  [&](std::string_view letter) { text += static_cast<char>(numbers_.at(PhoneticText(letter))); });
    return text;
}

FilterAutomaton::FilterAutomaton(const LetterFilter& filter, const LetterNumbers& letters)
    : alphabet_(letters.size()),
      begins_(encodeLetters(filter.beginsWith, letters)),
      endLength_(static_cast<std::uint32_t>(filter.endsWith.size())),
      containLength_(static_cast<std::uint32_t>(filter.contains.size())),
      allowed_(letters.size(), !filter.only),
      minLetters_(filter.minLetters)
{
    // Checked before the matchers are built, since their entries hold match lengths in one byte.
    if (std::max({filter.beginsWith.size(), filter.endsWith.size(), filter.contains.size()}) > maxFilterTextLetters
        || filter.minLetters > maxFilterLetterCount || filter.maxLetters.value_or(0) > maxFilterLetterCount)
        throw std::length_error("a filter beyond the bounds readFilter() keeps");
    endMatcher_ = matcher(encodeLetters(filter.endsWith, letters), alphabet_);
    containMatcher_ = matcher(encodeLetters(filter.contains, letters), alphabet_);
    if (filter.only)
        for (const auto& letter : *filter.only)
            allowed_[letters.number(letter)] = true;
    // Applied after the allowed letters, so a letter in both lists is barred.
    for (const auto& letter : filter.avoid)
        allowed_[letters.number(letter)] = false;
    bounded_ = filter.maxLetters.has_value();
    // Without an upper bound, letters past the minimum change nothing, so the count stays there
    // and adds no states.
    lengthTop_ = bounded_ ? *filter.maxLetters : filter.minLetters;
}

FilterAutomaton::Parts FilterAutomaton::unpack(State state) const
{
    Parts parts{};
    parts.length = state % (lengthTop_ + 1);
    state /= lengthTop_ + 1;
    parts.contained = state % (containLength_ + 1);
    state /= containLength_ + 1;
    parts.ended = state % (endLength_ + 1);
    parts.begun = state / (endLength_ + 1);
    return parts;
}

FilterAutomaton::State FilterAutomaton::pack(const Parts& parts) const
{
    // A mixed-radix number with begun as the top digit. With an ending of 2 letters, a contained
    // text of 3 and a top of 5, begun 1, ended 2, contained 0, length 4 pack to ((1*3+2)*4+0)*6+4
    // = 124; unpack() divides by the same radices in reverse order.
    return ((parts.begun * (endLength_ + 1) + parts.ended) * (containLength_ + 1) + parts.contained) * (lengthTop_ + 1)
        + parts.length;
}

FilterAutomaton::State FilterAutomaton::next(State state, unsigned char letter) const
{
    if (state == dead || letter >= alphabet_ || !allowed_[letter])
        return dead;
    Parts parts = unpack(state);
    // A wrong letter in the beginning can't be made good later, so the state dies at once.
    if (parts.begun < begins_.size()) {
        if (static_cast<unsigned char>(begins_[parts.begun]) != letter)
            return dead;
        ++parts.begun;
    }
    // This may fall back at any letter, as only the name's last letters count.
    if (endLength_ > 0)
        parts.ended = endMatcher_[parts.ended * alphabet_ + letter];
    // Once the whole text has been seen the count stays full, whatever follows.
    if (parts.contained < containLength_)
        parts.contained = containMatcher_[parts.contained * alphabet_ + letter];
    if (parts.length < lengthTop_)
        ++parts.length;
    else if (bounded_)
        return dead; // one letter more than the most
    return pack(parts);
}

FilterAutomaton::State FilterAutomaton::advance(State state, std::string_view letters) const
{
    for (const char letter : letters)
        state = next(state, static_cast<unsigned char>(letter));
    return state;
}

bool FilterAutomaton::accepts(State state) const
{
    if (state == dead)
        return false;
    const Parts parts = unpack(state);
    // The upper bound needs no test here: next() has already returned dead for a name beyond it.
    return parts.begun == begins_.size() && parts.ended == endLength_ && parts.contained == containLength_
        && parts.length >= minLetters_;
}

} // namespace names
