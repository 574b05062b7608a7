#include "names/tables/word_list.h"

namespace names {

std::string joinedInWords(const std::vector<std::string>& items, std::string_view conjunction, bool serialComma)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && i + 1 == items.size())
            (text += serialComma && items.size() > 2 ? ", " : " ") += std::string(conjunction) + " ";
        else if (i > 0)
            text += ", ";
        text += items[i];
    }
    return text;
}

std::string counted(std::string_view number, std::string_view one, std::string_view many)
{
    std::string text(number);
    text += ' ';
    text += number == "1" ? one : many;
    return text;
}

std::string counted(std::uint64_t number, std::string_view one, std::string_view many)
{
    return counted(std::to_string(number), one, many);
}

} // namespace names
