// The exact probability that two or three names made independently coincide.

#include "names/figures/names_alike.h"
#include "names/figures/filter_paths.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace names {
namespace {

// Walks `copies` parses side by side, syllable by syllable, summing over every
// tuple of draws that spell the same string the filter passes the product of
// their weights. The text is read letter by letter (LetterNumbers::encode()),
// and the filter reads the text as far as the furthest parse has drawn.
// The parse that is furthest behind draws next (the first such, so every tuple
// of draws is walked exactly once); the others' text beyond it is `pending`.
// Each parse is at most one syllable ahead, so pending is never longer than
// one entry and the states are few.
class AlikeCounter {
public:
    AlikeCounter(const FilterPaths& paths, unsigned copies) : paths_(paths), leading_(paths.leading()), copies_(copies)
    {
        if (copies < 2 || copies > maxCopies)
            throw std::invalid_argument("names alike: 2 or 3 copies");
        if (leading_ >= UINT8_MAX)
            throw std::invalid_argument("names alike: fewer than 255 syllables");
    }

    WideUnsigned count()
    {
        State start;
        start.filter = paths_.automaton().start();
        return countFrom(start);
    }

private:
    static constexpr unsigned maxCopies = 3;
    // The most states remembered: some hundred megabytes.
    static constexpr std::size_t maxRememberedStates = std::size_t{1} << 20;

    struct State {
        std::array<std::uint8_t, maxCopies> placed{}; // syllables each parse has drawn
        std::array<std::uint8_t, maxCopies> ahead{};  // how far each is beyond the last one
        std::uint8_t pendingLength = 0;
        std::array<char, Syllable::capacity> pending{}; // the text the furthest is ahead by
        FilterAutomaton::State filter = 0;              // the filter's, after the furthest one's text

        std::string_view pendingText() const { return {pending.data(), pendingLength}; }
    };

    using Key = std::array<std::uint64_t, 3>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            std::uint64_t h = 0;
            for (const auto word : k)
                h = (h ^ word) * 0x9E3779B97F4A7C15ull, h ^= h >> 29;
            return static_cast<std::size_t>(h);
        }
    };
    static Key key(const State& s)
    {
        Key k{};
        for (unsigned i = 0; i < maxCopies; ++i)
            k[0] |= std::uint64_t{s.placed[i]} << (8 * i) | std::uint64_t{s.ahead[i]} << (8 * i + 24);
        k[0] |= std::uint64_t{s.pendingLength} << 48;
        std::memcpy(&k[1], s.pending.data(), sizeof k[1]);
        k[2] = s.filter;
        return k;
    }

    WideUnsigned countFrom(const State& state)
    {
        const std::uint32_t complete = leading_ + 1;
        // The first parse that is furthest behind draws next.
        unsigned mover = copies_;
        bool finishedBehind = false;
        bool allFinished = true;
        for (unsigned i = 0; i < copies_; ++i) {
            allFinished = allFinished && state.placed[i] == complete;
            if (state.ahead[i] != 0)
                continue;
            if (state.placed[i] == complete)
                finishedBehind = true;
            else if (mover == copies_)
                mover = i;
        }
        if (allFinished)
            return state.pendingLength == 0 && paths_.automaton().accepts(state.filter) ? 1 : 0;
        // A finished parse cannot catch up with text the others still have.
        if (finishedBehind)
            return 0;

        const Key k = key(state);
        if (const auto it = memo_.find(k); it != memo_.end())
            return it->second;

        WideUnsigned total;
        const std::string_view pending = state.pendingText();
        for (const auto& [entry, text] : paths_.entries(state.placed[mover])) {
            const std::size_t common = std::min(text.size(), pending.size());
            if (std::string_view(text).substr(0, common) != pending.substr(0, common))
                continue;
            State next = state;
            ++next.placed[mover];
            next.ahead[mover] = static_cast<std::uint8_t>(text.size());
            if (text.size() > pending.size()) {
                // The mover is the furthest now: its text from here on must
                // still lead to a name the filter passes.
                std::copy(text.begin(), text.end(), next.pending.begin());
                next.pendingLength = static_cast<std::uint8_t>(text.size());
                next.filter = paths_.automaton().advance(state.filter, std::string_view(text).substr(pending.size()));
                if (!paths_.find(next.placed[mover], next.filter))
                    continue;
            }
            const std::uint8_t behind = *std::min_element(next.ahead.begin(), next.ahead.begin() + copies_);
            for (unsigned i = 0; i < copies_; ++i)
                next.ahead[i] = static_cast<std::uint8_t>(next.ahead[i] - behind);
            std::copy(next.pending.begin() + behind, next.pending.begin() + next.pendingLength, next.pending.begin());
            next.pendingLength = static_cast<std::uint8_t>(next.pendingLength - behind);
            std::fill(next.pending.begin() + next.pendingLength, next.pending.end(), '\0');
            WideUnsigned ways = countFrom(next);
            if (!ways.isZero())
                total += ways * entry.times;
        }
        if (memo_.size() >= maxRememberedStates)
            throw FilterTooIntricate();
        memo_.emplace(k, total);
        return total;
    }

    const FilterPaths& paths_; // for its automaton, its live states and the tables' entries
    std::uint32_t leading_;
    unsigned copies_;
    std::unordered_map<Key, WideUnsigned, KeyHash> memo_;
};

} // namespace

WideUnsigned drawCount(const Vocabulary<Syllable>& tables, std::uint32_t leading)
{
    return WideUnsigned::power(static_cast<std::uint32_t>(tables.syllables.size()), leading)
        * static_cast<std::uint32_t>(tables.endings.size());
}

WideUnsigned namesAlikeNumerator(const FilterPaths& paths, unsigned copies)
{
    return AlikeCounter(paths, copies).count();
}

} // namespace names
