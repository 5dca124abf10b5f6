#include "BasicCredentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <vector>

#include "Tickets.h"

namespace sfserver::basic {

std::string Header(const std::string& userColonPassword) {
    std::vector<unsigned char> out(4 * ((userColonPassword.size() + 2) / 3) + 1);
    const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(userColonPassword.data()),
                                  static_cast<int>(userColonPassword.size()));
    return "Basic " + std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n));
}

// Both sides are hashed first, so the compared texts always have the same length and the
// comparison never stops at the first differing byte.
bool Matches(const std::string& header, const std::string& userColonPassword) {
    if (userColonPassword.empty()) return false;
    const std::string given = tickets::Hash(header);
    const std::string expected = tickets::Hash(Header(userColonPassword));
    return CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace sfserver::basic
