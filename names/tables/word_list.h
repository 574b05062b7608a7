#pragma once

#include <string>
#include <vector>

namespace names {

// Items as a sentence lists them: "a", "a and b", "a, b, and c".
std::string joinedInWords(const std::vector<std::string>& items);

} // namespace names
