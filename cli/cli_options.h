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
    bool help = false;
    bool version = false;
};

inline constexpr std::uint64_t maxCount = 1'000'000'000;
inline constexpr std::uint32_t maxSyllables = 20;

// The options, or one line that says what is wrong with the arguments.
struct UsageError {
    std::string message;
};
std::variant<Options, UsageError> parseArguments(std::span<const std::string_view> args);

std::string usageText(std::string_view program);

} // namespace cli
