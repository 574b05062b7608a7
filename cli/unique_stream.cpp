/*
 * Writes distinct random names in two phases. The first draws names one at a time and skips those
 * already in a set; once repeats pile up, it tries to list the possible names and hands over to
 * the second, which draws by weight from those not yet written and removes each as it goes. Both
 * phases send names through the same formatting step, which gathers them in a block and counts
 * them, so the second carries on from the first one's count.
 */
#include "cli/unique_stream.h"

#include "cli/name_stream.h"
#include "cli/saying_columns.h"

#include "names/display_form.h"
#include "names/name_generator.h"
#include "names/name_statistics.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace cli {
namespace {

// Sums of weights over ranges of names, for drawing by weight and removing
// names in logarithmic time.
class WeightTree {
public:
    explicit WeightTree(const std::vector<std::uint64_t>& weights) : tree_(weights.size() + 1, 0)
    {
        for (std::size_t i = 0; i < weights.size(); ++i)
            add(i, weights[i]), total_ += weights[i];
    }
    std::uint64_t total() const { return total_; }
    void remove(std::size_t index, std::uint64_t weight)
    {
        add(index, 0 - weight);
        total_ -= weight;
    }
    // The index whose cumulative range holds target (0 <= target < total()).
    std::size_t find(std::uint64_t target) const
    {
        // Descends by halving steps, passing a block of weights when its sum is at most target.
        // With weights 3, 0, 2 and target 3, step 2 passes a sum of 3 and leaves target 0, then
        // step 1 stops before the 2: index 2. The <= is what keeps zero weights from being found.
        std::size_t position = 0;
        std::size_t step = 1;
        while (step * 2 < tree_.size())
            step *= 2;
        for (; step > 0; step /= 2)
            if (position + step < tree_.size() && tree_[position + step] <= target) {
                position += step;
                target -= tree_[position];
            }
        return position;
    }

private:
    void add(std::size_t index, std::uint64_t delta)
    {
        // Adding the lowest set bit moves to the next node whose range covers the index: 5, 6, 8
        // and so on.
        for (std::size_t i = index + 1; i < tree_.size(); i += i & (0 - i))
            tree_[i] += delta; // unsigned wrap-around subtracts
    }
    std::vector<std::uint64_t> tree_;
    std::uint64_t total_ = 0;
};

// Uniform in [0, bound), bound > 0, without modulo bias.
std::uint64_t uniformBelow(std::uint64_t bound, platform::RandomSource& rng)
{
    // Dropping this many low values leaves a multiple of bound, so each remainder is equally
    // likely: for bound 10, 0 to 5 are redrawn.
    const std::uint64_t rejectBelow = (0 - bound) % bound; // 2^64 mod bound
    for (;;) {
        const std::uint64_t x = std::uint64_t{rng.next32()} << 32 | rng.next32();
        if (x >= rejectBelow)
            return x % bound;
    }
}

class UniqueWriter {
public:
    UniqueWriter(std::FILE* out, const Options& options) : out_(out), options_(options) { }

    bool write(platform::RandomSource& rng)
    {
        const auto vocabulary = names::vocabularyFor(options_.kind);
        const names::NameShape one{1, options_.syllables - 1};
        std::string buffer(names::writeBufferSize<names::Syllable>(one), '\0');
        std::uint64_t repeats = 0;
        bool listingTried = false;
        while (written_ < options_.count) {
            // The margin of 1000 keeps short lists from paying for a listing: with 500 names
            // written, it takes 1501 repeats. Without a listing, the loop goes on drawing and is
            // not interrupted again.
            if (!listingTried && repeats > written_ + 1000) {
                // Repeats outnumber new names: draw from those left instead,
                // when they are few enough to list.
                listingTried = true;
                if (const auto all
                    = names::listDistinctNames(vocabulary, one.leadingSyllables, names::maxListedSequences))
                    return writeRest(*all, rng);
            }
            const char* end = names::writeNames(buffer.data(), one, vocabulary, names::LineEnd::Lf, rng);
            // Leaves out the line feed, since emit() adds the line end the options ask for.
            std::string name(static_cast<const char*>(buffer.data()), end - 1);
            if (seen_.contains(name)) {
                ++repeats;
                continue;
            }
            if (!emit(name))
                return false;
            // Comes after emit(), because the move gives the text away.
            seen_.insert(std::move(name));
        }
        return flush();
    }

private:
    bool writeRest(const std::vector<names::WeightedName>& all, platform::RandomSource& rng)
    {
        std::vector<std::uint64_t> weights;
        weights.reserve(all.size());
        // Names already written stay in the list with weight 0, so indexes into the tree and the
        // list still match.
        for (const auto& name : all)
            weights.push_back(seen_.contains(name.text) ? 0 : name.draws);
        seen_.clear();
        WeightTree tree(weights);
        while (written_ < options_.count) {
            const std::size_t index = tree.find(uniformBelow(tree.total(), rng));
            // Taking out the full weight makes the name impossible to draw again, which replaces
            // the lookup in seen_.
            tree.remove(index, weights[index]);
            if (!emit(all[index].text))
                return false;
        }
        return flush();
    }

    bool emit(const std::string& phonetic)
    {
        if (options_.legacy)
            block_ += phonetic;
        else if (writesSaying(options_))
            block_ += sayingColumns(names::toDisplay(phonetic), options_);
        else
            block_ += names::toDisplay(phonetic);
        block_ += options_.crlf ? "\r\n" : "\n";
        ++written_;
        // False only when a full block could not be written; a name merely added to the block
        // counts as written.
        return block_.size() < outputBlockBytes || flush();
    }

    bool flush()
    {
        const bool ok = std::fwrite(block_.data(), 1, block_.size(), out_) == block_.size();
        block_.clear();
        return ok;
    }

    std::FILE* out_;
    const Options& options_;
    std::unordered_set<std::string> seen_;
    std::string block_;
    std::uint64_t written_ = 0;
};

} // namespace

bool streamUniqueNames(std::FILE* out, const Options& options, platform::RandomSource& rng)
{
    return UniqueWriter(out, options).write(rng);
}

} // namespace cli
