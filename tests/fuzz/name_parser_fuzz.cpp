// Any bytes as a line of the list: no crash, and a line read as a name is made
// of entries that spell it and can all be said.
#include "names/saying/ipa_transcription.h"
#include "names/tables/display_form.h"
#include "names/tables/name_parser.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    for (const auto kind : {std::optional<names::NameKind>(), std::optional(names::NameKind::Man),
                            std::optional(names::NameKind::Woman)}) {
        const auto entries = names::parseName(line, kind);
        if (!entries)
            continue;
        std::string joined;
        for (const auto entry : *entries)
            joined += entry;
        if (names::fromDisplay(line) != joined)
            std::abort();
        const auto stress = names::suggestStress(*entries);
        if (stress.choices.empty())
            std::abort(); // every name the tables make has a vowel
        for (const std::size_t vowel : stress.choices)
            names::withAccent(*entries, vowel);
        names::ipaTranscription(*entries);
    }
    return 0;
}
