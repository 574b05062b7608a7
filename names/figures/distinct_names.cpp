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

// A trie of one table's entries.
class Trie {
public:
    explicit Trie(std::span<const Syllable> table) : nodes_(1)
    {
        for (const Syllable& s : table) {
            std::uint32_t node = 0;
            for (const char c : s.text()) {
                const auto byte = static_cast<unsigned char>(c);
                auto& edges = nodes_[node].edges;
                const auto it = std::find_if(edges.begin(), edges.end(), [&](const Edge& e) { return e.byte == byte; });
                if (it != edges.end()) {
                    node = it->to;
                    continue;
                }
                const auto next = static_cast<std::uint32_t>(nodes_.size());
                edges.push_back({byte, next});
                nodes_.emplace_back();
                node = next;
            }
            nodes_[node].endsEntry = true;
        }
    }

    struct Edge {
        unsigned char byte;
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
    std::size_t operator()(const std::vector<std::uint32_t>& v) const
    {
        std::size_t h = v.size();
        for (const auto x : v)
            h = (h ^ x) * 0x100000001B3ull;
        return h;
    }
};

// Counts the strings of syllables^leading endings on the subset automaton of
// the parse automaton: a parse state is (syllables completed, trie node), and
// after any prefix the automaton is in the set of every parse state some
// parse of that prefix reaches. The automaton is deterministic, so each
// string is one path, and the strings from a set are counted once per set.
class DistinctCounter {
public:
    DistinctCounter(const Vocabulary<Syllable>& tables, std::uint32_t leading)
        : syllables_(tables.syllables),
          endings_(tables.endings),
          leading_(leading),
          stride_(static_cast<std::uint32_t>(std::max(syllables_.size(), endings_.size())))
    { }

    WideUnsigned count() { return countFrom({0}); }

private:
    static constexpr std::uint32_t done = std::numeric_limits<std::uint32_t>::max();

    const Trie& trieFor(std::uint32_t completed) const { return completed < leading_ ? syllables_ : endings_; }

    WideUnsigned countFrom(const std::vector<std::uint32_t>& set)
    {
        if (const auto it = memo_.find(set); it != memo_.end())
            return it->second;
        WideUnsigned total = set.back() == done ? 1 : 0;
        std::vector<std::pair<unsigned char, std::uint32_t>> moves;
        for (const auto state : set) {
            if (state == done)
                continue;
            const std::uint32_t completed = state / stride_;
            const std::uint32_t node = state % stride_;
            const Trie& trie = trieFor(completed);
            for (const auto& edge : trie.edges(node)) {
                if (!trie.edges(edge.to).empty())
                    moves.emplace_back(edge.byte, completed * stride_ + edge.to);
                if (trie.endsEntry(edge.to))
                    moves.emplace_back(edge.byte, completed == leading_ ? done : (completed + 1) * stride_);
            }
        }
        std::sort(moves.begin(), moves.end());
        moves.erase(std::unique(moves.begin(), moves.end()), moves.end());
        std::vector<std::uint32_t> next;
        for (std::size_t i = 0; i < moves.size();) {
            next.clear();
            std::size_t j = i;
            for (; j < moves.size() && moves[j].first == moves[i].first; ++j)
                next.push_back(moves[j].second);
            total += countFrom(next);
            i = j;
        }
        memo_.emplace(set, total);
        return total;
    }

    Trie syllables_;
    Trie endings_;
    std::uint32_t leading_;
    std::uint32_t stride_;
    std::unordered_map<std::vector<std::uint32_t>, WideUnsigned, VectorHash> memo_;
};

} // namespace

WideUnsigned countDistinctNames(const Vocabulary<Syllable>& tables, std::uint32_t leading)
{
    if (tables.endings.empty() || (leading > 0 && tables.syllables.empty()))
        return 0;
    return DistinctCounter(tables, leading).count();
}

std::optional<SpelledSequences> SpelledSequences::list(const Vocabulary<Syllable>& tables, std::uint32_t leading,
                                                       std::uint64_t maxSequences)
{
    // Every draw's weight must fit in 64 bits, and the sequences in the budget.
    if (drawCount(tables, leading).saturated64() == UINT64_MAX)
        return std::nullopt;
    auto syllables = tallyEntries(tables.syllables);
    auto endings = tallyEntries(tables.endings);
    WideUnsigned sequences = endings.size();
    for (std::uint32_t i = 0; i < leading; ++i)
        sequences *= static_cast<std::uint32_t>(syllables.size());
    if (sequences > WideUnsigned(maxSequences))
        return std::nullopt;
    return SpelledSequences(std::move(syllables), std::move(endings), leading,
                            static_cast<std::size_t>(sequences.saturated64()));
}

SpelledSequences::SpelledSequences(std::vector<TalliedEntry> syllables, std::vector<TalliedEntry> endings,
                                   std::uint32_t leading, std::size_t total)
    : syllables_(std::move(syllables)),
      endings_(std::move(endings)),
      leading_(leading),
      stride_((leading + 1) * Syllable::capacity),
      texts_(total * stride_, '\0'),
      lengths_(total, 0),
      weights_(total, 1),
      order_(total)
{
    // Sequence r places, in turn, the entries its mixed-radix digits name.
    std::size_t run = total; // sequences that share the entry being placed
    for (std::uint32_t placed = 0; total > 0 && placed <= leading; ++placed) {
        const auto& table = placed < leading ? syllables_ : endings_;
        run /= table.size();
        for (std::size_t r = 0; r < total; ++r) {
            const auto& entry = table[(r / run) % table.size()];
            std::copy(entry.text.begin(), entry.text.end(),
                      texts_.begin() + static_cast<std::ptrdiff_t>(r * stride_ + lengths_[r]));
            lengths_[r] = static_cast<std::uint8_t>(lengths_[r] + entry.text.size());
            weights_[r] *= entry.times;
        }
    }
    const auto text = [&](std::uint32_t r) { return std::string_view(texts_.data() + r * stride_, lengths_[r]); };
    for (std::size_t r = 0; r < total; ++r)
        order_[r] = static_cast<std::uint32_t>(r);
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const auto ta = text(a);
        const auto tb = text(b);
        return ta < tb || (ta == tb && a < b);
    });
}

std::string_view SpelledSequences::spelling(std::size_t i) const
{
    const std::uint32_t r = order_[i];
    return {texts_.data() + r * stride_, lengths_[r]};
}

void SpelledSequences::entries(std::size_t i, std::span<std::uint32_t> positions) const
{
    std::size_t run = order_.size();
    for (std::uint32_t placed = 0; placed <= leading_; ++placed) {
        const auto& table = placed < leading_ ? syllables_ : endings_;
        run /= table.size();
        positions[placed] = table[(order_[i] / run) % table.size()].first;
    }
}

std::optional<std::vector<WeightedName>> listDistinctNames(const Vocabulary<Syllable>& tables, std::uint32_t leading,
                                                           std::uint64_t maxSequences)
{
    const auto sequences = SpelledSequences::list(tables, leading, maxSequences);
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
