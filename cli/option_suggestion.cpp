#include "cli/option_suggestion.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// Edits that turn a into b, counting a swap of two neighbours as one.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::optional<std::string> suggestedOption(std::string_view typed, std::span<const std::string> options)
{
    // Names are compared without their dashes, and long typos are not worth a look.
    typed = typed.substr(std::min(typed.find_first_not_of('-'), typed.size()));
    if (typed.empty() || typed.size() > 40)
        return std::nullopt;
    const auto bare = [](const std::string& option) {
        return std::string_view(option).substr(std::min(option.find_first_not_of('-'), option.size()));
    };

    std::optional<std::string> begun;
    int begunCount = 0;
    for (const auto& option : options)
        if (typed.size() >= 2 && bare(option).starts_with(typed))
            begun = option, ++begunCount;
    if (begunCount == 1)
        return begun;

    // Close means at most two edits, and fewer than half the letters typed.
    const std::size_t allowed = std::min<std::size_t>(2, (typed.size() - 1) / 2);
    std::optional<std::string> best;
    std::size_t bestDistance = allowed + 1;
    bool tie = false;
    for (const auto& option : options) {
        const std::size_t distance = editDistance(typed, bare(option));
        if (distance < bestDistance)
            best = option, bestDistance = distance, tie = false;
        else if (distance == bestDistance)
            tie = true;
    }
    if (!best || tie)
        return std::nullopt;
    return best;
}

} // namespace cli
