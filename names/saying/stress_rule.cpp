#include "names/saying/stress_rule.h"

#include "names/tables/display_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace names {
namespace {

std::string joined(NameEntries name)
{
    std::string text;
    for (const auto entry : name)
        text += entry;
    return text;
}

// Each vowel's phonetic code, its letter and its letter with an acute accent,
// in the order of Vowel.
struct VowelForms {
    char code;
    std::string_view letter;
    std::string_view accented;
};

constexpr std::array<VowelForms, 5> vowelForms{{
    {'a', "a", "\u00E1"},
    {'e', "e", "\u00E9"},
    {'i', "i", "\u00ED"},
    {'u', "u", "\u00FA"},
    {'\xC4', "\u0259", "\u0259\u0301"}, // ə has no precomposed accented form
}};

const VowelForms& formsOf(Vowel v) { return vowelForms[static_cast<std::size_t>(v)]; }

} // namespace

std::optional<Vowel> vowelOf(char phoneticCode)
{
    for (std::size_t i = 0; i < vowelForms.size(); ++i)
        if (vowelForms[i].code == phoneticCode)
            return static_cast<Vowel>(i);
    return std::nullopt;
}

std::size_t vowelCount(std::string_view phonetic)
{
    return static_cast<std::size_t>(
        std::count_if(phonetic.begin(), phonetic.end(), [](char c) { return vowelOf(c).has_value(); }));
}

std::string_view vowelLetter(Vowel vowel) { return formsOf(vowel).letter; }

std::string_view accentedLetter(Vowel vowel) { return formsOf(vowel).accented; }

// The rule: the final vowel is stressed when the name ends in "cut" or "ay" or
// that vowel is e. Otherwise the full vowel (i, e, u, a) before the last vowel
// is stressed; with several of them, or with only schwas before the last, the
// reader chooses among those full vowels, or else among those schwas. A name
// with one vowel is stressed on it.
//
// A choice of one is no choice: a name whose only vowel before the last is a
// schwa is stressed on that schwa.
StressRuling ruleOnStress(std::span<const Vowel> vowels, bool endStressed)
{
    if (vowels.empty())
        return {};
    const std::size_t last = vowels.size() - 1;
    if (last == 0 || endStressed || vowels[last] == Vowel::E)
        return {last};
    std::size_t full = 0;      // full vowels before the last
    std::size_t firstFull = 0; // the first of them
    for (std::size_t i = 0; i < last; ++i)
        if (isFull(vowels[i]) && full++ == 0)
            firstFull = i;
    if (full == 1)
        return {firstFull};
    if (full == 0 && last == 1)
        return {0};
    return {std::nullopt, full > 0};
}

bool endStressesLastVowel(std::string_view phoneticEnd)
{
    return phoneticEnd.ends_with("cut") || phoneticEnd.ends_with("ay");
}

StressSuggestion suggestStress(NameEntries name)
{
    StressSuggestion s;
    for (const auto entry : name)
        for (const char c : entry)
            if (const auto v = vowelOf(c))
                s.vowels.push_back(*v);
    const StressRuling ruling
        = ruleOnStress(s.vowels, endStressesLastVowel(name.size(), [&](std::size_t i) { return name[i]; }));
    s.stressed = ruling.stressed;
    for (std::size_t i = 0; i < s.vowels.size(); ++i)
        if (ruling.offers(s.vowels, i))
            s.choices.push_back(i);
    return s;
}

std::string withAccent(NameEntries name, std::size_t vowel)
{
    const std::string text = joined(name);
    std::size_t seen = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto v = vowelOf(text[pos]);
        if (!v || seen++ != vowel)
            continue;
        const std::string_view whole = text;
        return toDisplay(whole.substr(0, pos)) + std::string(formsOf(*v).accented) + toDisplay(whole.substr(pos + 1));
    }
    throw std::out_of_range("the name has no such vowel");
}

} // namespace names
