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
#include "names/tables/filter_parts.h"
#include "names/tables/letters.h"
#include "names/tables/name_filter.h"
#include "names/tables/whole_number.h"
#include "platform/core/numeric_text.h"
#include "platform/core/random_source.h"
#include "platform/core/version.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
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

// A field's text without the spaces around it.
std::string_view trimmed(std::string_view typed)
{
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
}

// A key or value of a form-encoded text: '+' is a space, %XX a byte; a '%'
// without two hex digits after it stands for itself.
std::string formDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* digits = text.data() + i + 1;
        const char* end = text.data() + std::min(text.size(), i + 3);
        if (text[i] == '%' && std::from_chars(digits, end, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else
            decoded += text[i] == '+' ? ' ' : text[i];
    }
    return decoded;
}

// Why a request from the page cannot be made: the filter's field at fault
// (its key; empty when the fault is in no one field) and one line.
struct Refusal {
    std::optional<names::FilterPart> part;
    std::string message;
};

Refusal refusalOf(const names::RequestError& error)
{
    return {error.filterError ? std::optional(error.filterError->part) : std::nullopt, error.message};
}

// The filter the page's fields hold, form-encoded as a link's parts are
// ("begins-with=%C6%9B%CC%93&max-letters=7": each part by its key, the
// numbers of letters with digits 0-9), read into a filter; a key that names
// no part asks nothing. A number of letters that is no such number is
// refused with its field.
std::variant<names::NameFilter, Refusal> filterOf(std::string_view form)
{
    names::NameFilter filter;
    while (!form.empty()) {
        const auto end = std::min(form.find('&'), form.size());
        const std::string_view pair = form.substr(0, end);
        form.remove_prefix(std::min(end + 1, form.size()));
        const auto equals = std::min(pair.find('='), pair.size());
        const std::string key = formDecoded(pair.substr(0, equals));
        const std::string typed = formDecoded(pair.substr(std::min(equals + 1, pair.size())));
        const auto parts = names::filterParts();
        const auto info = std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part.key == key; });
        if (info == parts.end())
            continue;
        const bool number = info->holds == names::FilterValue::LetterCount;
        if (!names::setTypedPart(filter, info->part, number ? trimmed(typed) : std::string_view(typed)))
            return Refusal{info->part, "takes " + names::filterPartTakes(*info)};
    }
    return filter;
}

// The page's request checked and prepared, or why it cannot be made.
std::variant<names::PreparedRequest, Refusal> preparedFor(int man, unsigned syllables, unsigned count,
                                                          std::string_view filterForm)
{
    auto filter = filterOf(filterForm);
    if (auto* refused = std::get_if<Refusal>(&filter))
        return std::move(*refused);
    auto prepared = names::prepare(
        names::NameRequest{kindOf(man), syllables, count, false, std::get<names::NameFilter>(std::move(filter))});
    if (auto* error = std::get_if<names::RequestError>(&prepared))
        return refusalOf(*error);
    return std::get<names::PreparedRequest>(std::move(prepared));
}

// {"on":true,"field":"begins-with","message":"...","line":"Begins with: ..."}:
// what the page shows for a request it cannot make, the field at fault (none
// when the parts together pass nothing) and the line that says why.
const char* replyRefusal(const Refusal& refusal)
{
    std::string text;
    names::JsonText out(text);
    names::JsonObject json(out);
    json.boolean("on", true);
    json.string("field", refusal.part ? names::filterPart(*refusal.part).key : "");
    json.string("message", refusal.message);
    json.string("line", names::refusalLine(refusal.part, refusal.message));
    json.close();
    return replyWith(std::move(text));
}

// A JSON array of objects, each written by fill(JsonObject&, item).
template <class Items, class Fill>
std::string jsonArray(const Items& items, const Fill& fill)
{
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1)
            text += ',';
        names::JsonText out(text);
        names::JsonObject json(out);
        fill(json, item);
        json.close();
    }
    return text + "]";
}

std::string_view holdsKey(names::FilterValue holds)
{
    switch (holds) {
    case names::FilterValue::Text:
        return "text";
    case names::FilterValue::Letters:
        return "letters";
    case names::FilterValue::LetterCount:
        break;
    }
    return "count";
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

// The seed a text gives, in decimal: the same number for a decimal 64-bit
// number, as the tool's --seed takes it; empty for any other text.
EMSCRIPTEN_KEEPALIVE const char* ondrel_read_seed(const char* text)
{
    const auto seed = names::readWholeNumber(text);
    return replyWith(seed ? std::to_string(*seed) : std::string());
}

// The parts of the filter, in the order the page shows them:
// [{"key":"begins-with","caption":"Begins with","placeholder":"",
// "holds":"text","unit":""}, ...]; holds is "text", "letters" (a set of
// letters) or "count" (a whole number of `unit`). The key names the part's
// field, its link's key and the tool's option.
EMSCRIPTEN_KEEPALIVE const char* ondrel_filter_parts()
{
    return replyWith(jsonArray(names::filterParts(), [](auto& json, const names::FilterPartInfo& info) {
        json.string("key", info.key);
        json.string("caption", names::plainCaption(info));
        json.string("placeholder", info.placeholder);
        json.string("holds", holdsKey(info.holds));
        json.string("unit", info.unit);
    }));
}

// Reads the filter of the page's fields (form-encoded by their keys, as
// filterOf() takes it) for the kind and syllables, and says what it leaves:
// {"on":bool,"left":"3432","line":"3432 different names pass the filter."},
// or {"on":true,"field":"begins-with","message":"...","line":"..."} when it cannot be
// used: the field at fault (empty when the parts together pass nothing) and
// one line that says why.
EMSCRIPTEN_KEEPALIVE const char* ondrel_read_filter(int man, unsigned syllables, const char* filterForm)
{
    auto filter = filterOf(filterForm);
    if (const auto* refused = std::get_if<Refusal>(&filter))
        return replyRefusal(*refused);
    const names::NameRequest request{kindOf(man), syllables, 0, false, std::get<names::NameFilter>(std::move(filter))};
    const auto passing = names::namesPassing(request);
    if (const auto* error = std::get_if<names::RequestError>(&passing))
        return replyRefusal(refusalOf(*error));
    const auto& left = std::get<names::WideUnsigned>(passing);
    std::string text;
    names::JsonText out(text);
    names::JsonObject json(out);
    json.boolean("on", request.filter.isOn());
    json.string("left", left.toString());
    json.string("line", names::passingLine(left, request.filter.isOn()));
    json.close();
    return replyWith(std::move(text));
}

// Starts the list that `ondrel-names-cli --seed SEED` prints for the same
// kind, syllables, count and filter (form-encoded, as ondrel_read_filter()
// takes it), prepared once for all its blocks; ondrel_next_block() then gives
// it, and ondrel_list_figures() its figures. Answers nothing (empty) when it
// has started, or the refusal ondrel_read_filter() gives ({"field","message","line"});
// the page sends only seeds it has read (ondrel_read_seed()). A list started
// replaces the one before.
EMSCRIPTEN_KEEPALIVE const char* ondrel_start_list(int man, unsigned syllables, unsigned count, const char* seedText,
                                                   const char* filterForm)
{
    list() = ListInProgress{};
    const auto seed = names::readWholeNumber(seedText);
    if (!seed)
        return replyRefusal({std::nullopt, "the seed is not a decimal 64-bit number"});
    auto prepared = preparedFor(man, syllables, count, filterForm);
    if (const auto* refused = std::get_if<Refusal>(&prepared))
        return replyRefusal(*refused);
    list()
        = ListInProgress{std::get<names::PreparedRequest>(std::move(prepared)), platform::RandomSource(*seed), count};
    return replyWith({});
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

// The chief figures of the list started, in one line (figuresLine()); empty
// when there is none, or when they cannot be worked out.
EMSCRIPTEN_KEEPALIVE const char* ondrel_list_figures()
{
    const auto& prepared = list().prepared;
    if (!prepared)
        return replyWith({});
    const auto stats = names::requestFigures(*prepared);
    const auto* figures = std::get_if<names::NameStatistics>(&stats);
    return replyWith(figures ? names::figuresLine(*prepared, *figures) : std::string());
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

// How to say a name of the kind (man 1, woman 0, either -1), row by row, as
// the window's tooltip has it: [{"label":"Syllables","text":"ta·la",
// "ipa":false}, ...], ipa true for a row in the IPA's letters. Empty ([])
// when the text is no such name, or one of more syllables than a name has.
EMSCRIPTEN_KEEPALIVE const char* ondrel_say(const char* name, int man)
{
    const auto said = names::sayLine(name, man < 0 ? std::nullopt : std::optional(kindOf(man)));
    if (!said)
        return replyWith("[]");
    return replyWith(jsonArray(names::sayingRows(*said), [](auto& json, const names::SayingRow& row) {
        json.string("label", row.label);
        json.string("text", row.text);
        json.boolean("ipa", row.ipa);
    }));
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
