#include "names/tables/display_vocabulary.h"

#include "names/tables/display_form.h"

#include <algorithm>
#include <stdexcept>

namespace names {
namespace {

std::vector<DisplaySyllable> toDisplay(std::span<const Syllable> table)
{
    std::vector<DisplaySyllable> out;
    out.reserve(table.size());
    for (const Syllable& s : table) {
        // The qualifier is needed: inside this function an unqualified toDisplay finds only the
        // overload for tables, not the one for text.
        const std::string text = names::toDisplay(s.text());
        if (text.size() > DisplaySyllable::capacity)
            throw std::length_error("syllable too long for its display block");
        DisplaySyllable d;
        std::copy(text.begin(), text.end(), d.bytes.begin());
        d.length = static_cast<std::uint8_t>(text.size());
        out.push_back(d);
    }
    return out;
}

} // namespace

DisplayVocabulary::DisplayVocabulary(NameKind kind)
{
    const auto tables = vocabularyFor(kind);
    syllables_ = toDisplay(tables.syllables);
    endings_ = toDisplay(tables.endings);
}

const DisplayVocabulary& displayVocabulary(NameKind kind)
{
    if (kind == NameKind::Man) {
        static const DisplayVocabulary man(NameKind::Man);
        return man;
    }
    static const DisplayVocabulary woman(NameKind::Woman);
    return woman;
}

} // namespace names
