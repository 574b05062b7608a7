#include "names/records/list_formats.h"

#include <array>

namespace names {

std::span<const ListFormatInfo> listFormats()
{
    static constexpr std::array<ListFormatInfo, 3> formats = {{
        {ListFormat::Text, "text", "one name per line", true},
        {ListFormat::Tsv, "tsv",
         "a header line of the keys below, then one line per name, lists joined by a middle dot", false},
        {ListFormat::Json, "json",
         "one JSON object per line with the keys name, syllables (a list), legacy_hex (the 8-bit codes in hex), "
         "vowels (a list), stress (its place among the vowels from 1, or null where the reader chooses), "
         "stress_choices (a list of places) and ipa; with --stats, one object of the figures",
         true},
    }};
    return formats;
}

} // namespace names
