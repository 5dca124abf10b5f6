#pragma once
// What the handlers share while answering one request: the parsed body, the signed-in player,
// and readers that refuse a field of the wrong type or size with a 400.
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

#include "Api.h"
#include "Clock.h"

namespace sfserver {

struct ApiError : std::runtime_error {
    ApiError(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}
    int status;
    std::string code;
};

struct Api::Call {
    const ApiRequest& request;
    std::string pathArgument;  // the rest of the path after a route ending in "/"
    nlohmann::json body;       // an object, or null for requests without a body
    PlayerId player = 0;       // set when the route needs a ticket

    std::string String(const char* field, bool required = true) const;
    std::optional<std::int64_t> Integer(const char* field) const;
    bool Bool(const char* field, bool fallback) const;
    const nlohmann::json& Array(const char* field) const;
};

[[noreturn]] void BadRequest(const std::string& message);
ApiResponse Json(const nlohmann::json& body, int status = 200);
std::string Dump(const nlohmann::json& body);

}  // namespace sfserver
