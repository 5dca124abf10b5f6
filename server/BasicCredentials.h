#pragma once
// The promotion server's callers sign every request with HTTP Basic credentials. The expected
// pair comes from the server's settings (never from the code); the comparison takes the same time
// whatever the caller sent, so timing tells nothing about how much of a guess was right.
#include <string>

namespace sfserver::basic {

// "Basic " followed by the Base64 of "user:password".
std::string Header(const std::string& userColonPassword);
// True only when `header` carries exactly `userColonPassword`; an empty expected pair admits nobody.
bool Matches(const std::string& header, const std::string& userColonPassword);

}  // namespace sfserver::basic
