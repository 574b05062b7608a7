#pragma once

#include "names/draw/prepared_request.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

namespace testing_support {

// A request a test expects to be good, prepared; a refusal fails the test.
inline names::PreparedRequest prepared(const names::NameRequest& request)
{
    auto result = names::prepare(request);
    if (const auto* error = std::get_if<names::RequestError>(&result)) {
        ADD_FAILURE() << "refused: " << error->message;
        throw std::invalid_argument(error->message);
    }
    return std::get<names::PreparedRequest>(std::move(result));
}

// Why a request is refused; nothing when it is prepared.
inline std::optional<names::RequestError> refusalOf(const names::NameRequest& request)
{
    auto result = names::prepare(request);
    if (auto* error = std::get_if<names::RequestError>(&result))
        return std::move(*error);
    return std::nullopt;
}

} // namespace testing_support
