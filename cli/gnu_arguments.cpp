#include "cli/gnu_arguments.h"

#include <algorithm>

namespace cli {
namespace {

bool takesValue(const OptionShapes& shapes, std::string_view name)
{
    return std::find(shapes.takingValues.begin(), shapes.takingValues.end(), name) != shapes.takingValues.end();
}

// A cluster of short options (-mvc5) with each flag before the first other
// letter named once; that letter and what follows it stay as they are.
// `valueNext` tells whether the cluster ends in an option whose value is the
// next argument.
std::string clusterOnce(std::string_view cluster, const OptionShapes& shapes, bool& valueNext)
{
    std::string out = "-";
    std::size_t i = 1;
    for (; i < cluster.size() && shapes.flagLetters.find(cluster[i]) != std::string::npos; ++i)
        if (out.find(cluster[i]) == std::string::npos)
            out += cluster[i];
    out += cluster.substr(i);
    valueNext = i + 1 == cluster.size() && takesValue(shapes, std::string{'-', cluster[i]});
    return out;
}

} // namespace

std::vector<std::string> gnuArguments(std::span<const std::string_view> args, const OptionShapes& shapes)
{
    std::vector<std::string> out;
    out.reserve(args.size() + 1);
    bool valueNext = false;
    for (auto arg = args.begin(); arg != args.end(); ++arg) {
        if (valueNext) {
            out.emplace_back(*arg);
            valueNext = false;
        } else if (*arg == "--") {
            out.insert(out.end(), arg, args.end()); // the end of the options, and what follows as it is
            break;
        } else if (arg->starts_with("--")) {
            const auto equals = arg->find('=');
            const std::string_view name = arg->substr(0, equals);
            if (takesValue(shapes, name) && equals + 1 == arg->size()) {
                out.emplace_back(name); // --count= is --count ""
                out.emplace_back();
            } else {
                out.emplace_back(*arg);
                valueNext = equals == std::string_view::npos && takesValue(shapes, name);
            }
        } else if (arg->size() > 1 && arg->front() == '-') {
            out.push_back(clusterOnce(*arg, shapes, valueNext));
        } else {
            out.emplace_back(*arg);
        }
    }
    return out;
}

} // namespace cli
