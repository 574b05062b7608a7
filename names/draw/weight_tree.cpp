/*
 * Keeps sums of item weights in a one-based Fenwick tree, with item i at slot i + 1 and slot 0
 * unused, next to a running total.
 */
#include "names/draw/weight_tree.h"

namespace names {

WeightTree::WeightTree(const std::vector<std::uint64_t>& weights) : tree_(weights.size() + 1, 0)
{
    for (std::size_t i = 0; i < weights.size(); ++i) {
        add(i, weights[i]);
        total_ += weights[i];
    }
}

void WeightTree::remove(std::size_t index, std::uint64_t weight)
{
    add(index, 0 - weight);
    total_ -= weight;
}

std::size_t WeightTree::find(std::uint64_t target) const
{
    std::size_t position = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size())
        step *= 2;
    // A slot whose sum is at most target is skipped whole: weights 2, 0, 3 with target 2 skip
    // slots 1 and 2 together and give item 2.
    for (; step > 0; step /= 2)
        if (position + step < tree_.size() && tree_[position + step] <= target) {
            position += step;
            target -= tree_[position];
        }
    return position;
}

void WeightTree::add(std::size_t index, std::uint64_t delta)
{
    for (std::size_t i = index + 1; i < tree_.size(); i += i & (0 - i))
        tree_[i] += delta; // unsigned wrap-around subtracts
}

} // namespace names
