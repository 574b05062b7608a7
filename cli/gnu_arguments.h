#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What gnuArguments() needs to know of the options.
struct OptionShapes {
    std::vector<std::string> takingValues; // every name of an option that takes a value: "-c", "--count"
    std::string flagLetters;               // the short options without a value: "mwvh"
};

// The arguments rewritten so that the parser (CLI11) reads them the way GNU
// tools read theirs:
// - an option that takes a value, given with = and nothing after it
//   (--count=), has the empty value, where the parser would take the next
//   argument as its value;
// - a cluster of short flags names each once (-mmmv is -mv): the parser
//   copies the rest of a cluster at each letter, so a long one took time
//   that grew with the square of its length.
// Values, and everything after "--", are left as they are.
std::vector<std::string> gnuArguments(std::span<const std::string_view> args, const OptionShapes& shapes);

} // namespace cli
