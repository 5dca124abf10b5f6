#pragma once
// Session tickets: 128 random bits handed to the client as hex; the store keeps only their
// SHA-256, so a copy of the store opens no session.
#include <string>

namespace sfserver::tickets {

std::string NewTicket();                         // 32 hex digits from the system's random source
std::string Hash(const std::string& ticket);     // hex SHA-256
// The ticket of an "Authorization: Bearer <ticket>" header; empty when it is not one.
std::string FromAuthorization(const std::string& header);

}  // namespace sfserver::tickets
