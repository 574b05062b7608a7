// Reads a list of names as the window shows it (UTF-8, one name per line) on
// standard input and checks that it holds `count` names of `syllables`
// syllables drawn from the tables of one kind. Exit status 0 when it does;
// otherwise the first fault on standard error.
#include "names/tables/display_form.h"
#include "phonetic_helpers.h"

#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4 || (std::string(argv[1]) != "woman" && std::string(argv[1]) != "man")) {
        std::cerr << "usage: list_check woman|man COUNT SYLLABLES < list\n";
        return 2;
    }
    const bool man = std::string(argv[1]) == "man";
    const auto count = std::stoul(argv[2]);
    const auto syllables = std::stoul(argv[3]);
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});

    // The text box hands out LF line ends.
    const auto names = testing_support::lines(text, "\n");
    if (names.size() != count || text.empty() || text.back() != '\n') {
        std::cerr << "expected " << count << " lines each ending in a line break, got " << names.size() << " in "
                  << text.size() << " bytes\n";
        return 1;
    }
    for (const auto& display : names) {
        const auto name = names::fromDisplay(display);
        const bool fits = name
            && testing_support::splitsInto(*name, static_cast<unsigned>(syllables - 1),
                                           man ? names::ManSyllables : names::WomanSyllables,
                                           man ? names::ManEndings : names::WomanEndings);
        if (!fits) {
            std::cerr << "not a " << syllables << "-syllable " << argv[1] << "'s name: " << display << '\n';
            return 1;
        }
    }
    return 0;
}
