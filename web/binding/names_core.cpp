// The web page's way into the core: a few C functions that the page's
// JavaScript calls. Text crosses as UTF-8; a list crosses in blocks of whole
// names, one call a block.
//
// Each function that returns text returns it in one buffer that the next such
// call replaces: the caller copies it out at once.

#include "names/draw/prepared_request.h"
#include "names/draw/typed_request.h"
#include "names/records/about_notes.h"
#include "names/records/figures_table.h"
#include "names/records/json_writer.h"
#include "names/records/list_writer.h"
#include "names/saying/saying_rows.h"
#include "names/tables/display_form.h"
#include "names/tables/letters.h"
#include "names/tables/whole_number.h"
#include "platform/core/numeric_text.h"
#include "platform/core/random_source.h"
#include "platform/core/version.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

// About this much text a block: the page shows the first names while the
// rest are made, and the browser compiles the making at its best once it has
// been called a few times (a single call for a whole list would run in the
// browser's first, quicker-to-make code to the end).
constexpr std::size_t blockBytes = 64 * 1024;
// Room a syllable takes in UTF-8, at least (the line end is one more byte).
constexpr std::size_t leastSyllableBytes = 2;

// The list being made: its request, prepared once for all its blocks, where
// its draw is, and how many names are left.
struct ListInProgress {
    std::optional<names::PreparedRequest> prepared;
    platform::RandomSource rng{0};
    std::uint64_t left = 0;
};

ListInProgress& list()
{
    static ListInProgress inProgress;
    return inProgress;
}

std::string& reply()
{
    static std::string text;
    return text;
}

const char* replyWith(std::string text)
{
    reply() = std::move(text);
    return reply().c_str();
}

names::NameKind kindOf(int man) { return man ? names::NameKind::Man : names::NameKind::Woman; }

// The filter the page's fields hold, for every list and figure until the
// fields change; not usable while a field holds what is no filter.
struct PageFilter {
    names::NameFilter filter;
    bool usable = true;
};

PageFilter& pageFilter()
{
    static PageFilter filter;
    return filter;
}

names::NameRequest requestOf(int man, unsigned syllables, unsigned count)
{
    return names::NameRequest{kindOf(man), syllables, count, false, pageFilter().filter};
}

// A field's text without the spaces around it.
std::string_view trimmed(std::string_view typed)
{
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
}

} // namespace

extern "C" {

// What the window makes of the two fields' texts (digits already 0-9, the
// locale's decimal separator given): {"count":N,"syllables":S,
// "countDefaulted":bool,"syllablesDefaulted":bool,"countLowered":"100000" or
// null,"syllablesLowered":…}. A defaulted field shows its default; a lowered
// one shows the lowered number, written here with '.' and 0-9.
EMSCRIPTEN_KEEPALIVE const char* ondrel_read_fields(const char* count, const char* syllables, const char* separator)
{
    const names::NameRequest defaults;
    const auto typedCount = platform::parseNumber(count, separator);
    const auto typedSyllables = platform::parseNumber(syllables, separator);
    const names::LimitedRequest limited = names::applyLimits(typedCount.value_or(static_cast<double>(defaults.count)),
                                                             typedSyllables.value_or(defaults.syllables));
    const names::NameRequest request = names::requestFor(limited.count, limited.syllables, defaults.kind);

    std::string text;
    names::JsonText out(text);
    names::JsonObject json(out);
    json.whole("count", request.count);
    json.whole("syllables", request.syllables);
    json.whole("defaultCount", defaults.count);
    json.whole("defaultSyllables", defaults.syllables);
    json.boolean("countDefaulted", !typedCount);
    json.boolean("syllablesDefaulted", !typedSyllables);
    json.string("countLowered", limited.countLowered ? platform::formatNumber(limited.count) : "");
    json.string("syllablesLowered", limited.syllablesLowered ? platform::formatNumber(limited.syllables) : "");
    json.close();
    return replyWith(std::move(text));
}

// A fresh seed from the clock and the system's randomness, in decimal.
EMSCRIPTEN_KEEPALIVE const char* ondrel_fresh_seed()
{
    return replyWith(std::to_string(platform::RandomSource::clockSeed()));
}

// Starts the list that `ondrel-names-cli --seed SEED` prints for the same
// kind, syllables, count and filter (the one ondrel_set_filter() set);
// ondrel_next_block() then gives it. 0 when the seed is not a decimal 64-bit
// number or the request cannot be made.
EMSCRIPTEN_KEEPALIVE int ondrel_start_list(int man, unsigned syllables, unsigned count, const char* seedText)
{
    const auto seed = names::readWholeNumber(seedText);
    auto prepared = names::prepare(requestOf(man, syllables, count));
    auto* ready = std::get_if<names::PreparedRequest>(&prepared);
    if (!seed || !pageFilter().usable || !ready) {
        list() = ListInProgress{};
        return 0;
    }
    list() = ListInProgress{std::move(*ready), platform::RandomSource(*seed), count};
    return 1;
}

// The next names of the list started, each line ended by LF; empty when all
// are given. The names are drawn one after the other from the one random
// source, so the blocks together are the list a single call would make.
EMSCRIPTEN_KEEPALIVE const char* ondrel_next_block()
{
    ListInProgress& inProgress = list();
    names::StringSink sink(reply());
    if (inProgress.prepared && inProgress.left > 0) {
        const std::uint64_t names = std::min<std::uint64_t>(
            inProgress.left, blockBytes / (inProgress.prepared->request().syllables * leastSyllableBytes + 1));
        inProgress.left -= names;
        names::writeList(inProgress.prepared->withCount(names), names::ListStyle{}, inProgress.rng, sink);
    }
    return reply().c_str();
}

// The chief figures of a request, under the filter set, in one line
// (figuresLine()); empty when it cannot be made.
EMSCRIPTEN_KEEPALIVE const char* ondrel_figures_line(int man, unsigned syllables, unsigned count)
{
    const auto prepared = names::prepare(requestOf(man, syllables, count));
    const auto* ready = std::get_if<names::PreparedRequest>(&prepared);
    if (!pageFilter().usable || !ready)
        return replyWith({});
    const auto stats = names::requestFigures(*ready);
    const auto* figures = std::get_if<names::NameStatistics>(&stats);
    return replyWith(figures ? names::figuresLine(*ready, *figures) : std::string());
}

// Sets the filter of the lists and figures that follow from the texts of the
// page's filter fields (the numbers of letters with digits 0-9; empty fields
// ask nothing), and says what it leaves of the names of the kind and
// syllables: {"on":bool,"line":"3432 different names pass the filter."}
// (passingLine()), or {"on":true,"field":"begins-with","message":"..."} when it
// cannot be used: the field at fault (none when the parts together pass
// nothing) and one line that says why.
EMSCRIPTEN_KEEPALIVE const char* ondrel_set_filter(int man, unsigned syllables, const char* beginsWith,
                                                   const char* endsWith, const char* contains, const char* avoid,
                                                   const char* only, const char* minLetters, const char* maxLetters)
{
    PageFilter& page = pageFilter();
    page = PageFilter{names::NameFilter{beginsWith, endsWith, contains, avoid, only}};
    std::string text;
    names::JsonText out(text);
    names::JsonObject json(out);
    const auto refuse = [&](std::string_view field, std::string_view message) {
        page.usable = false;
        json.boolean("on", true);
        json.string("field", field);
        json.string("message", message);
        json.close();
        return replyWith(std::move(text));
    };
    for (const auto& [part, typed] :
         {std::pair{names::FilterPart::MinLetters, minLetters}, std::pair{names::FilterPart::MaxLetters, maxLetters}}) {
        const auto& info = names::filterPart(part);
        if (!names::setTypedPart(page.filter, part, trimmed(typed)))
            return refuse(info.key, "takes " + names::filterPartTakes(info));
    }

    const auto passing = names::namesPassing(requestOf(man, syllables, 0));
    if (const auto* error = std::get_if<names::RequestError>(&passing))
        return refuse(error->filterError ? names::filterPart(error->filterError->part).key : "", error->message);
    json.boolean("on", page.filter.isOn());
    json.string("line", names::passingLine(std::get<names::WideUnsigned>(passing), page.filter.isOn()));
    json.close();
    return replyWith(std::move(text));
}

// The kind's letters a keyboard lacks (man 1, woman 0), in the order of the
// alphabet, a space between them: the filter's palette.
EMSCRIPTEN_KEEPALIVE const char* ondrel_special_letters(int man)
{
    std::string text;
    for (const auto& letter : names::specialLetters(kindOf(man)))
        text += (text.empty() ? "" : " ") + names::toDisplay(letter);
    return replyWith(std::move(text));
}

// How to say a name of the kind (man 1, woman 0, either -1): three lines, its syllables joined by a middle
// dot, its accented forms joined by " / " (empty for a name without vowels),
// and its broad IPA. Empty when the text is no such name, or one of more
// syllables than a name has (as in the window's list).
EMSCRIPTEN_KEEPALIVE const char* ondrel_say(const char* name, int man)
{
    const auto said = names::sayLine(name, man < 0 ? std::nullopt : std::optional(kindOf(man)));
    if (!said)
        return replyWith({});
    const names::NameSaying& saying = *said;
    const auto joined = [](const std::vector<std::string>& parts, std::string_view separator) {
        std::string text;
        for (const auto& part : parts)
            text += (text.empty() ? "" : std::string(separator)) + part;
        return text;
    };
    std::vector<std::string> accented;
    for (const std::size_t vowel : saying.stress.choices)
        accented.push_back(saying.accentedOn(vowel));
    return replyWith(joined(saying.syllables, "\u00B7") + "\n" + joined(accented, " / ") + "\n" + saying.ipa);
}

// The About texts, as the window shows them: {"caption","title","version",
// "description","stressNote","duplicatesNote","credit"}.
EMSCRIPTEN_KEEPALIVE const char* ondrel_about()
{
    const std::string title = platform::version::title;
    std::string text;
    names::JsonText out(text);
    names::JsonObject json(out);
    json.string("caption", "About " + title);
    json.string("title", title);
    json.string("version", std::string("Version ") + platform::version::text);
    json.string("description", names::about::description);
    json.string("stressNote", names::about::stressNote);
    json.string("duplicatesNote", names::about::duplicatesNote);
    json.string("credit",
                names::toDisplay(names::about::creditPhonetic) + std::string(names::about::creditGap)
                    + platform::version::releaseDate);
    json.close();
    return replyWith(std::move(text));
}

} // extern "C"
