#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace names {

// Sums of weights over ranges of items (a Fenwick tree), for drawing an item
// by weight and removing items in logarithmic time.
class WeightTree {
public:
    explicit WeightTree(const std::vector<std::uint64_t>& weights);

    std::uint64_t total() const { return total_; }
    // Takes weight off the item at index (its whole weight removes it).
    void remove(std::size_t index, std::uint64_t weight);
    // The item whose cumulative range holds target (0 <= target < total()):
    // the first item whose weights, with those before it, exceed target. Items
    // of weight 0 are never found.
    std::size_t find(std::uint64_t target) const;

private:
    void add(std::size_t index, std::uint64_t delta);

    std::vector<std::uint64_t> tree_;
    std::uint64_t total_ = 0;
};

} // namespace names
