#pragma once

#include "names/draw/name_request.h"
#include "names/records/list_writer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

struct Options {
    names::NameRequest names; // kind, syllables, count, and --unique
    std::optional<std::uint64_t> seed;
    names::ListFormat format = names::ListFormat::Text; // also how --stats figures are written
    bool legacy = false;
    bool crlf = false;
    bool stats = false;   // print figures about the names instead of names
    bool stress = false;  // each name with its stressed vowel accented
    bool ipa = false;     // each name followed by its IPA transcription
    bool verbose = false; // say on stderr which seed was chosen
    bool help = false;
    bool version = false;

    names::ListStyle listStyle() const
    {
        return {format, crlf ? names::LineEnd::CrLf : names::LineEnd::Lf, legacy, {stress, ipa}};
    }
};

inline constexpr std::uint64_t maxCount = 1'000'000'000;
// --unique remembers every name it wrote; this bounds that memory to about
// 75 MB, for names of twenty syllables.
inline constexpr std::uint64_t maxUniqueCount = 1'000'000;

// The options, or one line that says what is wrong with the arguments.
struct UsageError {
    std::string message;
};
std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> args);

std::string usageText(std::string_view program);

} // namespace cli
