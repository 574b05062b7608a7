#include "names/draw/name_request.h"

#include "names/figures/distinct_names.h"

#include <stdexcept>
#include <string>

namespace names {

std::optional<RequestError> validate(const NameRequest& request)
{
    if (request.syllables < 1 || request.syllables > maxSyllables)
        return RequestError{RequestError::Reason::SyllablesOutOfRange, {}};
    if (request.unique) {
        const auto different = countDistinctNames(vocabularyFor(request.kind), request.leadingSyllables());
        if (WideUnsigned(request.count) > different)
            return RequestError{RequestError::Reason::MoreNamesThanExist, different};
    }
    return std::nullopt;
}

void requireValid(const NameRequest& request)
{
    if (const auto error = validate(request)) {
        throw std::invalid_argument(error->reason == RequestError::Reason::SyllablesOutOfRange
                                        ? "a name has 1 to " + std::to_string(maxSyllables) + " syllables"
                                        : "more names asked for than there are different ones");
    }
}

std::string describeNames(const NameRequest& request)
{
    return std::string(request.kind == NameKind::Man ? "man's" : "woman's") + " names of "
        + std::to_string(request.syllables) + (request.syllables == 1 ? " syllable" : " syllables");
}

} // namespace names
