#pragma once
// The only error the game raises on purpose: a bus event used with the wrong payload
// signature. It reaches the caller, which logs it and abandons its current step.
#include <stdexcept>
#include <string>

class EventBusError : public std::runtime_error {
public:
    explicit EventBusError(const std::string& message) : std::runtime_error(message) {}
};
