#include "names/stress_rule.h"

#include "names/display_form.h"

#include <stdexcept>

namespace names {
namespace {

std::string joined(DrawnName name)
{
    std::string text;
    for (const auto entry : name)
        text += entry;
    return text;
}

bool isFull(Vowel v) { return v != Vowel::Schwa; }

} // namespace

std::optional<Vowel> vowelOf(char phoneticCode)
{
    switch (phoneticCode) {
    case 'a':
        return Vowel::A;
    case 'e':
        return Vowel::E;
    case 'i':
        return Vowel::I;
    case 'u':
        return Vowel::U;
    case '\xC4':
        return Vowel::Schwa;
    default:
        return std::nullopt;
    }
}

std::string_view vowelLetter(Vowel vowel)
{
    switch (vowel) {
    case Vowel::A:
        return "a";
    case Vowel::E:
        return "e";
    case Vowel::I:
        return "i";
    case Vowel::U:
        return "u";
    case Vowel::Schwa:
        break;
    }
    return "\u0259";
}

// The rule: the final vowel is stressed when the name ends in "cut" or "ay" or
// that vowel is e. Otherwise the full vowel (i, e, u, a) before the last vowel
// is stressed; with several of them, or with only schwas before the last, the
// reader chooses among those full vowels, or else among those schwas. A name
// with one vowel is stressed on it.
//
// A choice of one is no choice: a name whose only vowel before the last is a
// schwa is stressed on that schwa.
StressSuggestion suggestStress(DrawnName name)
{
    StressSuggestion s;
    const std::string text = joined(name);
    for (const char c : text)
        if (const auto v = vowelOf(c))
            s.vowels.push_back(*v);
    if (s.vowels.empty())
        return s;

    const std::size_t last = s.vowels.size() - 1;
    if (last == 0 || text.ends_with("cut") || text.ends_with("ay") || s.vowels[last] == Vowel::E) {
        s.stressed = last;
    } else {
        for (std::size_t i = 0; i < last; ++i)
            if (isFull(s.vowels[i]))
                s.choices.push_back(i);
        if (s.choices.empty())
            for (std::size_t i = 0; i < last; ++i)
                s.choices.push_back(i); // all schwas
        if (s.choices.size() == 1)
            s.stressed = s.choices.front();
    }
    if (s.stressed)
        s.choices = {*s.stressed};
    return s;
}

std::string withAccent(DrawnName name, std::size_t vowel)
{
    const std::string text = joined(name);
    std::size_t seen = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto v = vowelOf(text[pos]);
        if (!v || seen++ != vowel)
            continue;
        std::string_view accented;
        switch (*v) {
        case Vowel::A:
            accented = "\u00E1";
            break;
        case Vowel::E:
            accented = "\u00E9";
            break;
        case Vowel::I:
            accented = "\u00ED";
            break;
        case Vowel::U:
            accented = "\u00FA";
            break;
        case Vowel::Schwa:
            accented = "\u0259\u0301";
            break;
        }
        const std::string_view whole = text;
        return toDisplay(whole.substr(0, pos)) + std::string(accented) + toDisplay(whole.substr(pos + 1));
    }
    throw std::out_of_range("the name has no such vowel");
}

} // namespace names
