#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// The long option a mistyped one was most likely meant to be ("--cout" ->
// "--count"): the only option it begins, or else the one closest to it by
// edits (a letter left out, added, changed, or two swapped), when that one
// is close and no other is as close. nullopt when none is.
std::optional<std::string> suggestedOption(std::string_view typed, std::span<const std::string> options);

} // namespace cli
