// Any bytes into the display form's inverse: no crash, and what it accepts
// comes back the same through the display form (as NFC text).
#include "names/tables/display_form.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto phonetic = names::fromDisplay(bytes)) {
        const std::string display = names::toDisplay(*phonetic);
        // Decomposed č and š come back composed; otherwise the text is unchanged.
        const auto again = names::fromDisplay(display);
        if (!again || *again != *phonetic)
            std::abort();
        if (display.size() > bytes.size())
            std::abort();
    }

    // The other way round, every byte string survives the trip through the
    // display form unless it holds bytes with no phonetic meaning.
    const std::string display = names::toDisplay(bytes);
    const auto back = names::fromDisplay(display);
    bool phoneticOnly = true;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x80
            && std::string_view("\x9B\x9C\x9F\xA1\xA4\xA8\xA9\xAD\xC3\xC4").find(c) == std::string_view::npos)
            phoneticOnly = false;
    }
    if (phoneticOnly && (!back || *back != bytes))
        std::abort();
    return 0;
}
