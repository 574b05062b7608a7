#include "names/draw/unique_names.h"

namespace names {

UniqueNames::UniqueNames(const Vocabulary<Syllable>& tables, const FilterPaths& paths)
    : tables_(tables), paths_(paths), positions_(paths.leading() + 1)
{ }

std::string_view UniqueNames::spell(const DrawnName& name)
{
    spelling_.clear();
    for (std::size_t i = 0; i < name.syllables(); ++i)
        spelling_ += name.entry(tables_, i).text();
    return spelling_;
}

bool UniqueNames::isNew(const DrawnName& name)
{
    if (made_.insert(spell(name)))
        return true;
    ++repeats_;
    return false;
}

bool UniqueNames::switchToRest()
{
    if (switchTried_ || repeats_ <= made_.size() + 1000)
        return false;
    switchTried_ = true;
    rest_ = SpelledSequences::list(paths_, maxListedSequences);
    if (!rest_)
        return false;
    // The tree holds every sequence that spells a name not yet made; as the
    // sequences of one name lie side by side, a target falls on the same name
    // as it would in a tree of names.
    weights_.resize(rest_->size());
    for (std::size_t i = 0; i < rest_->size(); ++i)
        weights_[i] = made_.contains(rest_->spelling(i)) ? 0 : rest_->weight(i);
    made_.clear();
    tree_.emplace(weights_);
    return true;
}

DrawnName UniqueNames::take(std::uint64_t target)
{
    const std::size_t drawn = tree_->find(target);
    rest_->entries(drawn, positions_);
    const auto name = rest_->spelling(drawn);
    std::size_t first = drawn;
    while (first > 0 && rest_->spelling(first - 1) == name)
        --first;
    for (std::size_t i = first; i < rest_->size() && rest_->spelling(i) == name; ++i) {
        tree_->remove(i, weights_[i]);
        weights_[i] = 0;
    }
    return DrawnName{positions_};
}

} // namespace names
