#pragma once

#include "core/http/dioservice.h"

#include <stdexcept>

// Passes a failed call on as the repositories do, except that an error answer whose body is no
// JSON object (a proxy's HTML page) is a format failure, not a server error without a message.
[[noreturn]] inline void rethrowContactsFailure(const HttpFailure &failure)
{
    if (!failure.isSocketError() && failure.hasResponse() && !failure.response()->body.isObject())
        throw std::runtime_error("the server's error answer is not a JSON object");
    rethrowRepositoryFailure(failure);
}
