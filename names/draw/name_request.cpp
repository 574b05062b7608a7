/*
 * Checks whether a request for names can be made, and puts requests and refusals into words. The
 * work is done once, in check(): it tests the syllables, reads the filter, works out the paths of
 * its draws and, for a list without repeats, counts the different names. validate() passes on only
 * the refusal; requireValid() throws it as an exception, or hands the paths to the caller.
 * Counting and describing a request read the filter again through lettersOf().
 */
#include "names/draw/name_request.h"

#include "names/figures/distinct_names.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace names {
namespace {

std::string kindText(NameKind kind) { return kind == NameKind::Man ? "man's" : "woman's"; }

std::string syllablesText(std::uint32_t syllables)
{
    return std::to_string(syllables) + (syllables == 1 ? " syllable" : " syllables");
}

// The count of different names stays at its default here, and check() adds filterError itself when
// the filter does not read.
RequestError filterRefusal(RequestError::Reason reason, std::string message)
{
    return RequestError{reason, {}, std::nullopt, std::move(message)};
}

} // namespace

std::optional<LetterFilter> lettersOf(const NameFilter& filter)
{
    if (!filter.isOn())
        return std::nullopt;
    auto read = readFilter(filter);
    if (auto* letters = std::get_if<LetterFilter>(&read))
        return std::move(*letters);
    return std::nullopt;
}

namespace {

// The check of validate(), keeping the paths of the filter's draws it works
// out (nothing when the filter is off).
std::variant<std::optional<FilterPaths>, RequestError> check(const NameRequest& request)
{
    // Must come first: leadingSyllables() subtracts 1 from an unsigned number, so 0 syllables
    // would wrap to 4294967295 in the calls below.
    if (request.syllables < 1 || request.syllables > maxSyllables)
        return RequestError{RequestError::Reason::SyllablesOutOfRange, {}};
    // Stays as constructed when the filter is off, and the count below then takes in every name.
    LetterFilter letters;
    if (request.filter.isOn()) {
        auto read = readFilter(request.filter);
        if (auto* error = std::get_if<FilterError>(&read)) {
            // The message is copied into the refusal before the next line moves the whole error
            // away.
            RequestError refusal = filterRefusal(RequestError::Reason::FilterUnreadable, error->message);
            refusal.filterError = std::move(*error);
            return refusal;
        }
        letters = std::move(std::get<LetterFilter>(read));
    }
    const auto tables = vocabularyFor(request.kind);
    try {
        std::optional<FilterPaths> paths;
        if (request.filter.isOn()) {
            paths.emplace(tables, request.leadingSyllables(), letters);
            if (paths->passingDraws().isZero())
                return filterRefusal(RequestError::Reason::FilterPassesNothing,
                                     "no " + kindText(request.kind) + " name of " + syllablesText(request.syllables)
                                         + " " + describeFilter(letters));
        }
        if (request.unique) {
            const auto different = countDistinctNames(tables, request.leadingSyllables(), letters);
            // Asking for exactly as many as exist is allowed: with 500 different names, 500 passes
            // and 501 is refused.
            if (WideUnsigned(request.count) > different)
                return RequestError{RequestError::Reason::MoreNamesThanExist, different};
        }
        return paths;
    } catch (const FilterTooIntricate& tooIntricate) {
        return filterRefusal(RequestError::Reason::FilterTooIntricate, tooIntricate.what());
    }
}

} // namespace

std::optional<RequestError> validate(const NameRequest& request)
{
    auto checked = check(request);
    if (auto* error = std::get_if<RequestError>(&checked))
        return std::move(*error);
    return std::nullopt;
}

std::variant<WideUnsigned, RequestError> namesPassing(const NameRequest& request)
{
    NameRequest any = request;
    // Without this, check() would refuse a count of 100 where 60 names exist, instead of letting
    // the 60 be returned.
    any.unique = false;
    if (auto error = validate(any))
        return std::move(*error);
    // With unique off, check() has not run this count, so its FilterTooIntricate has to be caught
    // here as well.
    try {
        return countDistinctNames(vocabularyFor(request.kind), request.leadingSyllables(),
                                  lettersOf(request.filter).value_or(LetterFilter{}));
    } catch (const FilterTooIntricate& tooIntricate) {
        return filterRefusal(RequestError::Reason::FilterTooIntricate, tooIntricate.what());
    }
}

std::optional<FilterPaths> requireValid(const NameRequest& request)
{
    auto checked = check(request);
    if (const auto* error = std::get_if<RequestError>(&checked)) {
        // The first two reasons carry no message from check(), so their text is made here; the
        // filter's reasons bring their own.
        switch (error->reason) {
        case RequestError::Reason::SyllablesOutOfRange:
            throw std::invalid_argument("a name has 1 to " + std::to_string(maxSyllables) + " syllables");
        case RequestError::Reason::MoreNamesThanExist:
            throw std::invalid_argument("more names asked for than there are different ones");
        case RequestError::Reason::FilterUnreadable:
        case RequestError::Reason::FilterPassesNothing:
        case RequestError::Reason::FilterTooIntricate:
            break;
        }
        throw std::invalid_argument(error->message);
    }
    return std::move(std::get<std::optional<FilterPaths>>(checked));
}

std::string describeNames(const NameRequest& request)
{
    std::string text = kindText(request.kind) + " names of " + syllablesText(request.syllables);
    if (const auto letters = lettersOf(request.filter))
        text += " that " + describeFilter(*letters, true);
    return text;
}

} // namespace names
