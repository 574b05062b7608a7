/*
 * Finds the filter states on the way to a passing name and counts, from each, the draws and
 * sequences that complete one. The constructor does the work: a forward pass collects the
 * reachable states, a backward pass adds up the counts, and a last pass drops states without a
 * passing draw. Afterwards the object is only read: steps() works out transitions anew from the
 * automaton and find(), and the totals are those of the start state. Both the forward and the
 * backward pass throw FilterTooIntricate beyond their limits.
 */
#include "names/figures/filter_paths.h"

namespace names {
namespace {

// The most states all positions together may hold (some ten megabytes, and
// well under a second to work out), and the most steps between the states a
// passing draw goes through (a draw keeps some twenty bytes for each).
constexpr std::size_t maxFilterStates = std::size_t{1} << 17;
constexpr std::size_t maxLiveSteps = std::size_t{1} << 21;

// Keeps the order of tallyEntries(), so entries are numbered by sorted text, each different text
// once.
std::vector<FilterEntry> filterEntries(std::span<const Syllable> table, const LetterNumbers& letters)
{
    std::vector<FilterEntry> entries;
    for (const auto& tally : tallyEntries(table))
        entries.push_back({tally, letters.encode(tally.text)});
    return entries;
}

} // namespace

FilterTooIntricate::FilterTooIntricate()
    : std::length_error("the filter leaves too many cases to work through: shorten its texts or give fewer bounds")
{ }

FilterPaths::FilterPaths(const Vocabulary<Syllable>& tables, std::uint32_t leading, const LetterFilter& filter)
    : leading_(leading),
      letters_(tables, filter),
      automaton_(filter, letters_),
      syllables_(filterEntries(tables.syllables, letters_)),
      endings_(filterEntries(tables.endings, letters_)),
      positions_(leading + 2)
{
    // Forwards, the states some draw reaches at each position.
    std::size_t states = 1;
    // Position 0 gets no index, since no entry leads to it; the count of states starts at 1 for
    // this one.
    positions_[0].states.push_back(automaton_.start());
    for (std::uint32_t position = 0; position <= leading; ++position) {
        auto& next = positions_[position + 1];
        for (const State state : positions_[position].states)
            for (const auto& entry : entries(position)) {
                const State after = automaton_.advance(state, entry.letters);
                // Draws that arrive at the same state are alike from here on, so the state is kept
                // once. The dead state never enters the index, which the backward pass relies on.
                if (after == FilterAutomaton::dead || next.index.contains(after))
                    continue;
                if (++states > maxFilterStates)
                    throw FilterTooIntricate();
                next.index.emplace(after, next.states.size());
                next.states.push_back(after);
            }
    }
    // Backwards, the draws from each to a name that passes.
    std::size_t liveSteps = 0;
    auto& end = positions_[leading + 1];
    for (const State state : end.states) {
        // At the end nothing is left to draw: an accepting state has one way to finish, any other
        // none.
        end.draws.emplace_back(automaton_.accepts(state) ? 1 : 0);
        end.sequences.push_back(end.draws.back());
    }
    // Runs from the ending down to position 0, as each position needs the finished counts of the
    // next.
    for (std::uint32_t position = leading + 1; position-- > 0;) {
        auto& here = positions_[position];
        const auto& next = positions_[position + 1];
        for (const State state : here.states) {
            WideUnsigned draws;
            WideUnsigned sequences;
            std::size_t steps = 0;
            for (const auto& entry : entries(position)) {
                const auto found = next.index.find(automaton_.advance(state, entry.letters));
                if (found != next.index.end() && !next.draws[found->second].isZero()) {
                    // An entry listed twice that leads to a state with 3 draws and 2 sequences
                    // adds 6 draws but only 2 sequences.
                    draws += next.draws[found->second] * entry.tally.times;
                    sequences += next.sequences[found->second];
                    ++steps;
                }
            }
            here.draws.push_back(draws);
            here.sequences.push_back(sequences);
            if (!draws.isZero() && (liveSteps += steps) > maxLiveSteps)
                throw FilterTooIntricate();
        }
    }
    // Only the states some passing draw goes through are kept.
    for (auto& position : positions_) {
        // States are renumbered here, so the numbers used in the passes above no longer hold. A
        // start state without a passing draw goes too, leaving position 0 empty.
        Position live;
        for (std::size_t i = 0; i < position.states.size(); ++i)
            if (!position.draws[i].isZero()) {
                live.index.emplace(position.states[i], live.states.size());
                live.states.push_back(position.states[i]);
                live.draws.push_back(position.draws[i]);
                live.sequences.push_back(position.sequences[i]);
            }
        position = std::move(live);
    }
}

std::optional<std::size_t> FilterPaths::find(std::uint32_t position, State state) const
{
    const auto& index = positions_[position].index;
    const auto found = index.find(state);
    if (found == index.end())
        return std::nullopt;
    return found->second;
}

std::vector<FilterPaths::Step> FilterPaths::steps(std::uint32_t position, std::size_t index) const
{
    std::vector<Step> steps;
    const auto& here = entries(position);
    // A dead or dropped state is missing from the index, so find() leaves out entries that cannot
    // lead to a passing name.
    for (std::size_t k = 0; k < here.size(); ++k)
        if (const auto next = find(position + 1, automaton_.advance(state(position, index), here[k].letters)))
            steps.push_back({static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(*next)});
    return steps;
}

WideUnsigned FilterPaths::passingDraws() const
{
    // Position 0 is empty when no name passes, and the total is then zero.
    return positions_[0].draws.empty() ? WideUnsigned() : positions_[0].draws[0];
}

WideUnsigned FilterPaths::passingSequences() const
{
    return positions_[0].sequences.empty() ? WideUnsigned() : positions_[0].sequences[0];
}

} // namespace names
