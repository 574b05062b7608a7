#pragma once

#include "names/draw/drawn_name.h"
#include "names/draw/filtered_draw.h"
#include "names/draw/random_draw.h"
#include "names/draw/spelling_set.h"
#include "names/draw/weight_tree.h"
#include "names/figures/distinct_names.h"
#include "names/tables/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// The draws of a list without repeats (names told apart by spelling). At first
// names are drawn as for any list (under its filter, if any), and a name
// already made is drawn again. When repeats outnumber new names, the rest are
// drawn straight from the names not yet made (that the filter passes), each
// as likely relative to the others as before: the same distribution as
// drawing until a new name comes, without the waiting.
class UniqueNames {
public:
    // `paths` are those of the names the list may hold (of every name, without a filter).
    UniqueNames(const Vocabulary<Syllable>& tables, const FilterPaths& paths);

    // While drawing as for any list: true when `name` is new; it is then
    // counted as made.
    bool isNew(const DrawnName& name);
    // True, once, when repeats have become frequent and the names not yet made
    // are few enough to list; from then on take() gives the names.
    bool switchToRest();
    std::uint64_t weightLeft() const { return tree_->total(); }
    // The name whose draws hold target (0 <= target < weightLeft()), which is
    // then never given again.
    DrawnName take(std::uint64_t target);

private:
    // The name's spelling, in a buffer the next call reuses.
    std::string_view spell(const DrawnName& name);

    Vocabulary<Syllable> tables_;
    const FilterPaths& paths_;
    SpellingSet made_;
    std::string spelling_;
    std::uint64_t repeats_ = 0;
    bool switchTried_ = false;
    std::optional<SpelledSequences> rest_;
    std::vector<std::uint64_t> weights_;
    std::optional<WeightTree> tree_;
    std::vector<std::uint32_t> positions_;
};

// Draws `count` different names, with `filtered` when it is given, and hands
// each to visit(const DrawnName&), which returns false to stop. count must not
// exceed the number of different names (that pass). False when visit stopped.
template <ThirtyTwoBitSource Rng, class Visit>
bool drawUniqueNames(const Vocabulary<Syllable>& tables, const FilterPaths& paths, std::uint64_t count, Rng& rng,
                     Visit&& visit, const FilteredDraw* filtered = nullptr)
{
    UniqueNames unique(tables, paths);
    std::vector<std::uint32_t> positions(paths.leading() + 1);
    for (std::uint64_t made = 0; made < count;) {
        if (unique.switchToRest()) {
            for (; made < count; ++made)
                if (!visit(unique.take(uniformBelow(unique.weightLeft(), rng))))
                    return false;
            return true;
        }
        if (filtered)
            filtered->draw(positions, rng);
        else
            drawName(tables, positions, rng);
        const DrawnName name{positions};
        if (!unique.isNew(name))
            continue;
        if (!visit(name))
            return false;
        ++made;
    }
    return true;
}

} // namespace names
