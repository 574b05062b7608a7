#include "names/draw/prepared_request.h"

#include "names/figures/distinct_names.h"
#include "names/tables/letters.h"
#include "names/tables/word_list.h"

#include <utility>

namespace names {
namespace {

std::string kindText(NameKind kind) { return kind == NameKind::Man ? "man's" : "woman's"; }

RequestError refusal(RequestError::Reason reason, std::string message)
{
    return RequestError{reason, std::move(message)};
}

RequestError tooIntricate(const FilterTooIntricate& error)
{
    return refusal(RequestError::Reason::FilterTooIntricate, error.what());
}

} // namespace

std::string describeNames(const NameRequest& request, const LetterFilter& letters, bool one)
{
    std::string text = kindText(request.kind) + (one ? " name of " : " names of ")
        + counted(request.syllables, "syllable", "syllables");
    if (const std::string asks = describeFilter(letters, !one); !asks.empty())
        text += " that " + asks;
    return text;
}

PreparedRequest::PreparedRequest(NameRequest request, std::shared_ptr<const Worked> worked)
    : request_(std::move(request)), worked_(std::move(worked))
{ }

const FilterPaths* PreparedRequest::paths() const
{
    if (worked_->filtered)
        return &worked_->filtered->paths();
    return worked_->everyName ? &*worked_->everyName : nullptr;
}

PreparedRequest PreparedRequest::withCount(std::uint64_t count) const
{
    PreparedRequest part = *this;
    part.request_.count = count;
    return part;
}

std::variant<PreparedRequest, RequestError> prepare(const NameRequest& request, std::uint32_t drawColumnLimit)
{
    using Reason = RequestError::Reason;
    if (request.syllables < 1 || request.syllables > maxSyllables)
        return refusal(Reason::SyllablesOutOfRange, "names have 1 to " + std::to_string(maxSyllables) + " syllables");
    const auto tables = vocabularyFor(request.kind);
    auto worked = std::make_shared<PreparedRequest::Worked>();
    try {
        if (request.filter.isOn()) {
            auto read = readFilter(request.filter, longestNameLetters(tables, request.leadingSyllables()));
            if (auto* error = std::get_if<FilterError>(&read)) {
                RequestError unreadable = refusal(Reason::FilterUnreadable, error->message);
                unreadable.filterError = std::move(*error);
                return unreadable;
            }
            worked->letters = std::move(std::get<LetterFilter>(read));
            FilterPaths paths(tables, request.leadingSyllables(), worked->letters);
            if (paths.passingDraws().isZero())
                return refusal(Reason::FilterPassesNothing,
                               "no " + describeNames(request, {}, true) + " " + describeFilter(worked->letters));
            worked->filtered.emplace(std::move(paths), drawColumnLimit);
        } else if (request.unique) {
            worked->everyName.emplace(tables, request.leadingSyllables(), LetterFilter{});
        }
        PreparedRequest prepared(request, std::move(worked));
        if (request.unique) {
            const WideUnsigned different = countDistinctNames(*prepared.paths());
            if (WideUnsigned(request.count) > different) {
                const std::string exist
                    = counted(different.toString(), "different " + prepared.describe(true) + " exists",
                              "different " + prepared.describe(false) + " exist");
                RequestError tooMany
                    = refusal(Reason::MoreNamesThanExist, "only " + exist + ", not " + std::to_string(request.count));
                tooMany.differentNames = different;
                return tooMany;
            }
        }
        return prepared;
    } catch (const FilterTooIntricate& error) {
        return tooIntricate(error);
    }
}

std::variant<WideUnsigned, RequestError> namesPassing(const NameRequest& request, std::uint32_t drawColumnLimit)
{
    NameRequest any = request;
    any.unique = false;
    auto prepared = prepare(any, drawColumnLimit);
    if (auto* error = std::get_if<RequestError>(&prepared))
        return std::move(*error);
    const auto& ready = std::get<PreparedRequest>(prepared);
    try {
        if (const FilterPaths* paths = ready.paths())
            return countDistinctNames(*paths);
        return countDistinctNames(FilterPaths(ready.tables(), ready.leading(), {}));
    } catch (const FilterTooIntricate& error) {
        return tooIntricate(error);
    }
}

std::variant<NameStatistics, RequestError> requestFigures(const PreparedRequest& prepared)
{
    try {
        if (const FilterPaths* paths = prepared.paths())
            return nameStatistics(*paths);
        return nameStatistics(FilterPaths(prepared.tables(), prepared.leading(), {}));
    } catch (const FilterTooIntricate& error) {
        return tooIntricate(error);
    }
}

std::string passingLine(const WideUnsigned& passing, bool filterOn)
{
    const std::string number = passing.toString();
    if (!filterOn)
        return "No filter: all " + number + " different names.";
    return counted(number, "different name passes", "different names pass") + " the filter.";
}

std::string refusalLine(std::optional<FilterPart> part, std::string_view message)
{
    std::string line = part ? plainCaption(filterPart(*part)) + ": " : "";
    line += message;
    // The core's lines begin in lower case, to follow a name or an option.
    if (!line.empty() && line.front() >= 'a' && line.front() <= 'z')
        line.front() = static_cast<char>(line.front() - 'a' + 'A');
    if (!line.ends_with('.'))
        line += '.';
    return line;
}

std::string refusalLine(const RequestError& error)
{
    return refusalLine(error.filterError ? std::optional(error.filterError->part) : std::nullopt, error.message);
}

} // namespace names
