// The exact probability that two or three names made independently coincide.

#include "names/figures/names_alike.h"
#include "names/tables/entry_tally.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace names {
namespace {

// Walks `copies` parses side by side, syllable by syllable, summing over every
// tuple of draws that spell the same string the product of their weights.
// The parse that is furthest behind draws next (the first such, so every tuple
// of draws is walked exactly once); the others' text beyond it is `pending`.
// Each parse is at most one syllable ahead, so pending is never longer than
// one entry and the states are few.
class AlikeCounter {
public:
    AlikeCounter(const Vocabulary<Syllable>& tables, std::uint32_t leading, unsigned copies)
        : syllables_(tallyEntries(tables.syllables)),
          endings_(tallyEntries(tables.endings)),
          leading_(leading),
          copies_(copies)
    {
        if (copies < 2 || copies > maxCopies)
            throw std::invalid_argument("names alike: 2 or 3 copies");
    }

    WideUnsigned count()
    {
        State start;
        return countFrom(start);
    }

private:
    static constexpr unsigned maxCopies = 3;

    struct State {
        std::array<std::uint32_t, maxCopies> placed{}; // syllables each parse has drawn
        std::array<std::uint8_t, maxCopies> ahead{};   // how far each is beyond the last one
        std::string pending;                           // the text the furthest is ahead by
    };

    std::string key(const State& s) const
    {
        std::string k(reinterpret_cast<const char*>(s.placed.data()), copies_ * sizeof(std::uint32_t));
        k.append(reinterpret_cast<const char*>(s.ahead.data()), copies_);
        return k + s.pending;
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
            return state.pending.empty() ? 1 : 0;
        // A finished parse cannot catch up with text the others still have.
        if (finishedBehind)
            return 0;

        const std::string k = key(state);
        if (const auto it = memo_.find(k); it != memo_.end())
            return it->second;

        WideUnsigned total;
        const auto& table = state.placed[mover] < leading_ ? syllables_ : endings_;
        for (const auto& entry : table) {
            const std::string_view pending = state.pending;
            const std::size_t common = std::min(entry.text.size(), pending.size());
            if (entry.text.substr(0, common) != pending.substr(0, common))
                continue;
            State next = state;
            ++next.placed[mover];
            next.ahead[mover] = static_cast<std::uint8_t>(entry.text.size());
            if (entry.text.size() > pending.size())
                next.pending = entry.text;
            const std::uint8_t behind = *std::min_element(next.ahead.begin(), next.ahead.begin() + copies_);
            for (unsigned i = 0; i < copies_; ++i)
                next.ahead[i] = static_cast<std::uint8_t>(next.ahead[i] - behind);
            next.pending.erase(0, behind);
            WideUnsigned ways = countFrom(next);
            if (!ways.isZero())
                total += ways * entry.times;
        }
        memo_.emplace(k, total);
        return total;
    }

    std::vector<TalliedEntry> syllables_;
    std::vector<TalliedEntry> endings_;
    std::uint32_t leading_;
    unsigned copies_;
    std::unordered_map<std::string, WideUnsigned> memo_;
};

} // namespace

WideUnsigned drawCount(const Vocabulary<Syllable>& tables, std::uint32_t leading)
{
    return WideUnsigned::power(static_cast<std::uint32_t>(tables.syllables.size()), leading)
        * static_cast<std::uint32_t>(tables.endings.size());
}

WideUnsigned namesAlikeNumerator(const Vocabulary<Syllable>& tables, std::uint32_t leading, unsigned copies)
{
    return AlikeCounter(tables, leading, copies).count();
}

} // namespace names
