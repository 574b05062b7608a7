#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace names {

// Items as a sentence lists them: "a", "a and b", "a, b, and c" (without
// the serial comma, "a, b and c"; or with another conjunction, "a or b").
std::string joinedInWords(const std::vector<std::string>& items, std::string_view conjunction = "and",
                          bool serialComma = true);

// A number with its noun, singular for exactly one: "1 letter", "3 letters",
// "0 letters". The number is given as it is written.
std::string counted(std::string_view number, std::string_view one, std::string_view many);
std::string counted(std::uint64_t number, std::string_view one, std::string_view many);

} // namespace names
