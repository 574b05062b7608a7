#pragma once

#include "names/syllable_tables.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

struct Options {
    std::uint64_t count = 20;
    std::uint32_t syllables = 3;
    names::NameKind kind = names::NameKind::Woman;
    std::optional<std::uint64_t> seed;
    bool legacy = false;
    bool crlf = false;
    bool stats = false;   // print figures about the names instead of names
    bool unique = false;  // no name twice in the list
    bool stress = false;  // each name with its stressed vowel accented
    bool ipa = false;     // each name followed by its IPA transcription
    bool verbose = false; // say on stderr which seed was chosen
    bool help = false;
    bool version = false;
};

inline constexpr std::uint64_t maxCount = 1'000'000'000;
inline constexpr std::uint32_t maxSyllables = 20;
// --unique remembers every name it wrote; this bounds that memory to about
// 100 MB for names of up to five syllables.
inline constexpr std::uint64_t maxUniqueCount = 1'000'000;

// The options, or one line that says what is wrong with the arguments.
struct UsageError {
    std::string message;
};
std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> args);

std::string usageText(std::string_view program);

} // namespace cli
