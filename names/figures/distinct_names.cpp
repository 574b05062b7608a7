// Counting and listing the different names by spelling.

#include "names/figures/distinct_names.h"

#include "names/figures/names_alike.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace names {
namespace {

// A trie of one table's different entries, letter by letter (LetterNumbers::encode()).
class Trie {
public:
    explicit Trie(std::span<const FilterEntry> table) : nodes_(1)
    {
        for (const FilterEntry& entry : table) {
            std::uint32_t node = 0;
            for (const char c : entry.letters) {
                const auto letter = static_cast<unsigned char>(c);
                auto& edges = nodes_[node].edges;
                const auto it
                    = std::find_if(edges.begin(), edges.end(), [&](const Edge& e) { return e.letter == letter; });
                if (it != edges.end()) {
                    node = it->to;
                    continue;
                }
                const auto next = static_cast<std::uint32_t>(nodes_.size());
                edges.push_back({letter, next});
                nodes_.emplace_back();
                node = next;
            }
            nodes_[node].endsEntry = true;
        }
    }

    struct Edge {
        unsigned char letter;
        std::uint32_t to;
    };
    const std::vector<Edge>& edges(std::uint32_t node) const { return nodes_[node].edges; }
    bool endsEntry(std::uint32_t node) const { return nodes_[node].endsEntry; }
    std::size_t size() const { return nodes_.size(); }

private:
    struct Node {
        std::vector<Edge> edges;
        bool endsEntry = false;
    };
    std::vector<Node> nodes_;
};

struct VectorHash {
    // Starts from the length and multiplies after each element, so the order of the elements
    // affects the hash; countFrom() sorts the parse states, so equal sets give equal keys.
    std::size_t operator()(const std::vector<std::uint32_t>& v) const
    {
        std::size_t h = v.size();
        for (const auto x : v)
            h = (h ^ x) * 0x100000001B3ull;
        return h;
    }
};

// The most sets the count below remembers: some hundred megabytes.
constexpr std::size_t maxRememberedSets = std::size_t{1} << 20;

// Counts the strings of syllables^leading endings that the filter passes, on
// the subset automaton of the parse automaton, letter by letter: a parse
// state is (syllables completed, trie node), and after any prefix the
// automaton is in the set of every parse state some parse of that prefix
// reaches, and in the filter's state after that prefix. The automaton is
// deterministic, so each string is one path, and the strings from a set are
// counted once per set.
class DistinctCounter {
public:
    explicit DistinctCounter(const FilterPaths& paths)
        : filter_(paths.automaton()),
          syllables_(paths.leading() > 0 ? paths.entries(0) : std::span<const FilterEntry>()),
          endings_(paths.entries(paths.leading())),
          leading_(paths.leading()),
          stride_(static_cast<std::uint32_t>(std::max(syllables_.size(), endings_.size())))
    { }

    // Starts with no syllable completed, at the root of the first trie (state 0), followed by the
    // filter's own start state.
    WideUnsigned count() { return countFrom({0, filter_.start()}); }

private:
    // The parse state of a complete name. As the largest value it sorts last, so a look at
    // set.back() is enough to tell whether a set contains it.
    static constexpr std::uint32_t done = std::numeric_limits<std::uint32_t>::max();

    const Trie& trieFor(std::uint32_t completed) const { return completed < leading_ ? syllables_ : endings_; }

    // key: the parse states, sorted, then the filter's state.
    WideUnsigned countFrom(const std::vector<std::uint32_t>& key)
    {
        // The filter's state is part of the key, as the same parse states can have different
        // numbers of passing continuations under different filter states.
        if (const auto it = memo_.find(key); it != memo_.end())
            return it->second;
        const FilterAutomaton::State filterState = key.back();
        const std::span<const std::uint32_t> set(key.data(), key.size() - 1);
        // The string that ends here counts once, however many parses complete it. The set is never
        // empty, since each call passes at least one parse state before the filter's.
        WideUnsigned total = set.back() == done && filter_.accepts(filterState) ? 1 : 0;
        std::vector<std::pair<unsigned char, std::uint32_t>> moves;
        for (const auto state : set) {
            if (state == done)
                continue;
            // A parse state is completed * stride_ + node, and stride_ is the larger trie's size,
            // so the division and the remainder recover both parts for either trie.
            const std::uint32_t completed = state / stride_;
            const std::uint32_t node = state % stride_;
            const Trie& trie = trieFor(completed);
            for (const auto& edge : trie.edges(node)) {
                // One edge can give two moves: with entries ta and tan, the letter a after t both
                // stays inside the entry and completes it. A node without edges gets no move of
                // the first kind, as no parse could go on from it.
                if (!trie.edges(edge.to).empty())
                    moves.emplace_back(edge.letter, completed * stride_ + edge.to);
                // Completing a syllable moves to the root of the next trie (node 0), while
                // completing the ending, when completed equals leading_, finishes the name.
                if (trie.endsEntry(edge.to))
                    moves.emplace_back(edge.letter, completed == leading_ ? done : (completed + 1) * stride_);
            }
        }
        // Sorting groups the moves by letter and puts each group's states in the order the key
        // needs; dropping duplicates merges parses that meet. With syllables a, at and endings ta,
        // a, both parses of ata reach `done` on the last letter, so the name counts once.
        std::sort(moves.begin(), moves.end());
        moves.erase(std::unique(moves.begin(), moves.end()), moves.end());
        std::vector<std::uint32_t> next;
        for (std::size_t i = 0; i < moves.size();) {
            next.clear();
            std::size_t j = i;
            for (; j < moves.size() && moves[j].first == moves[i].first; ++j)
                next.push_back(moves[j].second);
            // All parses of one letter share a single filter step, because the filter reads the
            // string and not its division into entries. A dead state ends the branch, as nothing
            // after it can pass.
            const auto after = filter_.next(filterState, moves[i].first);
            if (after != FilterAutomaton::dead) {
                next.push_back(after);
                total += countFrom(next);
            }
            i = j;
        }
        // A set is remembered only once all its continuations are counted. Past the limit the
        // count is given up with an exception instead of returning a partial figure.
        if (memo_.size() >= maxRememberedSets)
            throw FilterTooIntricate();
        memo_.emplace(key, total);
        return total;
    }

    const FilterAutomaton& filter_;
    Trie syllables_;
    Trie endings_;
    std::uint32_t leading_;
    std::uint32_t stride_;
    std::unordered_map<std::vector<std::uint32_t>, WideUnsigned, VectorHash> memo_;
};

// The sequences are made with room for this many bytes of text in all.
constexpr std::uint64_t maxListedBytes = maxListedSequences * 3 * Syllable::capacity;

} // namespace

WideUnsigned countDistinctNames(const FilterPaths& paths)
{
    if (paths.passingDraws().isZero())
        return 0;
    return DistinctCounter(paths).count();
}

std::optional<SpelledSequences> SpelledSequences::list(const FilterPaths& paths, std::uint64_t maxSequences)
{
    // Every draw's weight must fit in 64 bits, and so must their sum.
    if (paths.passingDraws().saturated64() == UINT64_MAX)
        return std::nullopt;
    const std::uint32_t leading = paths.leading();
    SpelledSequences made(leading);
    if (paths.passingSequences() > WideUnsigned(std::min(maxSequences, maxListedBytes / made.stride_)))
        return std::nullopt;
    // The check above keeps this far below 64 bits, so saturated64() gives the exact number, and
    // the sequence numbers fit the 32 bits order_ has for them.
    const auto count = static_cast<std::size_t>(paths.passingSequences().saturated64());
    made.texts_.reserve(count * made.stride_);
    made.lengths_.reserve(count);
    made.weights_.reserve(count);
    made.positions_.reserve(count * (leading + 1));

    // Depth first, each position's entries in table order: the sequences come
    // in the order of their entries, the first one weighing most. The steps
    // from a state are worked out once.
    std::vector<std::vector<std::optional<std::vector<FilterPaths::Step>>>> steps(leading + 1);
    // All slots exist before the recursion starts, so the reference `from` in place() stays valid
    // while deeper positions fill in their own steps.
    for (std::uint32_t position = 0; position <= leading; ++position)
        steps[position].resize(paths.liveStates(position));
    std::vector<std::uint32_t> entries(leading + 1);
    // Each step leads to a live state, so no branch ends without a passing sequence, and the
    // number of sequences made matches the room reserved.
    const auto place = [&](const auto& self, std::uint32_t position, std::size_t state) -> void {
        auto& from = steps[position][state];
        if (!from)
            from = paths.steps(position, state);
        for (const auto& step : *from) {
            entries[position] = step.entry;
            if (position < leading) {
                self(self, position + 1, step.next);
                continue;
            }
            // Multiplies how often each text is listed: two entries listed 2 and 3 times give
            // weight 6. The product cannot overflow, being part of the total of draws checked
            // above.
            std::uint64_t weight = 1;
            std::size_t length = 0;
            // Each sequence takes a full stride, however short its text, so that sequence r starts
            // at r * stride_; lengths_ holds the part in use. The pointer is taken after the
            // resize, which could move the buffer.
            made.texts_.resize(made.texts_.size() + made.stride_);
            char* text = made.texts_.data() + made.texts_.size() - made.stride_;
            for (std::uint32_t k = 0; k <= leading; ++k) {
                const TalliedEntry& entry = paths.entries(k)[entries[k]].tally;
                std::copy(entry.text.begin(), entry.text.end(), text + length);
                length += entry.text.size();
                weight *= entry.times;
                made.positions_.push_back(entry.first);
            }
            made.lengths_.push_back(static_cast<std::uint8_t>(length));
            made.weights_.push_back(weight);
        }
    };
    // Position 0 has one live state, the filter's start, or none when no draw passes; the list is
    // then empty, which differs from nothing.
    if (paths.liveStates(0) > 0)
        place(place, 0, 0);

    const auto text
        = [&](std::uint32_t r) { return std::string_view(made.texts_.data() + r * made.stride_, made.lengths_[r]); };
    made.order_.resize(made.lengths_.size());
    for (std::size_t r = 0; r < made.order_.size(); ++r)
        made.order_[r] = static_cast<std::uint32_t>(r);
    // Only the numbers are sorted, while texts and weights stay where they were made. Equal
    // spellings fall back on the number, which fixes the order within a name.
    std::sort(made.order_.begin(), made.order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto ta = text(a);
        const auto tb = text(b);
        return ta < tb || (ta == tb && a < b);
    });
    return made;
}

SpelledSequences::SpelledSequences(std::uint32_t leading)
    : leading_(leading), stride_((leading + 1) * Syllable::capacity)
{ }

std::string_view SpelledSequences::spelling(std::size_t i) const
{
    // The view points into texts_, so it must not outlive this object.
    const std::uint32_t r = order_[i];
    return {texts_.data() + r * stride_, lengths_[r]};
}

void SpelledSequences::entries(std::size_t i, std::span<std::uint32_t> positions) const
{
    const std::size_t first = std::size_t{order_[i]} * (leading_ + 1);
    std::copy_n(positions_.begin() + static_cast<std::ptrdiff_t>(first), leading_ + 1, positions.begin());
}

std::optional<std::vector<WeightedName>> listDistinctNames(const FilterPaths& paths, std::uint64_t maxSequences)
{
    const auto sequences = SpelledSequences::list(paths, maxSequences);
    if (!sequences)
        return std::nullopt;
    std::vector<WeightedName> list;
    for (std::size_t i = 0; i < sequences->size(); ++i) {
        if (list.empty() || list.back().text != sequences->spelling(i))
            list.push_back({PhoneticText(sequences->spelling(i)), 0});
        list.back().draws += sequences->weight(i);
    }
    return list;
}

} // namespace names
