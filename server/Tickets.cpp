/*
 * Makes session tickets, hashes them and takes them back out of a request header. NewTicket writes
 * 32 lowercase hex digits and FromAuthorization accepts exactly that form, so the ticket size, the
 * digits in Hex and the parser's check have to change together.
 */
#include "Tickets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace sfserver::tickets {
namespace {
constexpr int kTicketBytes = 16;
constexpr const char* kBearer = "Bearer ";

std::string Hex(const unsigned char* bytes, size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first: byte 0x3f becomes "3f".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}
}  // namespace

std::string NewTicket() {
    std::array<unsigned char, kTicketBytes> bytes{};
    if (RAND_bytes(bytes.data(), kTicketBytes) != 1) throw std::runtime_error("no random bytes for a ticket");
    return Hex(bytes.data(), bytes.size());
}

std::string Hash(const std::string& ticket) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // Digests the hex text, not the 16 raw bytes behind it.
    if (EVP_Digest(ticket.data(), ticket.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("cannot hash a ticket");
    return Hex(digest.data(), length);
}

std::string FromAuthorization(const std::string& header) {
    const std::string bearer = kBearer;
    // The whole header is exactly 7 + 32 = 39 characters; a second space or "bearer" yields an
    // empty string.
    if (header.size() != bearer.size() + kTicketBytes * 2 || header.compare(0, bearer.size(), bearer) != 0) return {};
    std::string ticket = header.substr(bearer.size());
    for (char c : ticket)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
    return ticket;
}

}  // namespace sfserver::tickets
