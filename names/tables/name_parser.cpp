#include "names/tables/name_parser.h"

#include "names/tables/display_form.h"
#include "names/tables/entry_tally.h"

#include <algorithm>
#include <array>
#include <utility>

namespace names {
namespace {

// The different entries of one table, found by their first letter.
class EntryIndex {
public:
    explicit EntryIndex(std::span<const Syllable> table)
    {
        for (const auto& e : tallyEntries(table)) {
            entries_.push_back(e.text);
            longest_ = std::max(longest_, e.text.size());
        }
        // Sorted, so the entries with one first letter stand together.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            auto& range = byFirstLetter_[static_cast<unsigned char>(entries_[i].front())];
            if (range.second == 0)
                range.first = i;
            range.second = i + 1;
        }
    }

    template <class Visit>
    void forEachPrefixOf(std::string_view rest, Visit visit) const
    {
        if (rest.empty())
            return;
        const auto [begin, end] = byFirstLetter_[static_cast<unsigned char>(rest.front())];
        for (std::size_t i = begin; i < end; ++i)
            if (rest.starts_with(entries_[i]))
                visit(entries_[i]);
    }

    // The table's own copy of text, when it is an entry.
    std::optional<std::string_view> find(std::string_view text) const
    {
        if (text.size() > longest_)
            return std::nullopt;
        const auto it = std::lower_bound(entries_.begin(), entries_.end(), text);
        if (it == entries_.end() || *it != text)
            return std::nullopt;
        return *it;
    }

private:
    std::vector<std::string_view> entries_;
    std::array<std::pair<std::size_t, std::size_t>, 256> byFirstLetter_{};
    std::size_t longest_ = 0;
};

struct KindIndex {
    EntryIndex syllables;
    EntryIndex endings;
};

const KindIndex& indexFor(NameKind kind)
{
    static const KindIndex man{EntryIndex(ManSyllables.entries()), EntryIndex(ManEndings.entries())};
    static const KindIndex woman{EntryIndex(WomanSyllables.entries()), EntryIndex(WomanEndings.entries())};
    return kind == NameKind::Man ? man : woman;
}

// The split of text into syllables and an ending whose entries end as early as
// they can, or nothing. Linear in the length of the text.
std::optional<std::vector<std::string_view>> earliestSplit(std::string_view text, NameKind kind)
{
    const auto& [syllables, endings] = indexFor(kind);

    // finishes[pos]: the text from pos on is syllables followed by an ending.
    std::vector<bool> finishes(text.size() + 1, false);
    for (std::size_t pos = text.size(); pos-- > 0;) {
        const std::string_view rest = text.substr(pos);
        bool ok = endings.find(rest).has_value();
        syllables.forEachPrefixOf(rest, [&](std::string_view s) { ok = ok || finishes[pos + s.size()]; });
        finishes[pos] = ok;
    }
    if (!finishes[0])
        return std::nullopt;

    std::vector<std::string_view> split;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view rest = text.substr(pos);
        std::string_view shortest = endings.find(rest).value_or(std::string_view());
        syllables.forEachPrefixOf(rest, [&](std::string_view s) {
            if (finishes[pos + s.size()] && (shortest.empty() || s.size() < shortest.size()))
                shortest = s;
        });
        split.push_back(shortest);
        pos += shortest.size();
    }
    return split;
}

// True when a's entries end earlier than b's: at the first entry where the two
// splits differ in length, a's is the shorter.
bool endsEarlier(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](std::string_view x, std::string_view y) { return x.size() < y.size(); });
}

} // namespace

std::optional<std::vector<std::string_view>> parseName(std::string_view displayLine, std::optional<NameKind> kind)
{
    const auto text = fromDisplay(displayLine);
    if (!text)
        return std::nullopt;
    std::optional<std::vector<std::string_view>> best;
    for (const NameKind k : {NameKind::Man, NameKind::Woman}) {
        if (kind && *kind != k)
            continue;
        auto split = earliestSplit(*text, k);
        if (split && (!best || endsEarlier(*split, *best)))
            best = std::move(split);
    }
    return best;
}

} // namespace names
