/*
 * Picks the separator before each item by its position and the list's length; no items give empty
 * text.
 */
#include "names/tables/word_list.h"

namespace names {

std::string joinedInWords(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? (items.size() > 2 ? ", and " : " and ") : ", ") + items[i];
    return text;
}

} // namespace names
