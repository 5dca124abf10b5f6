#include "CountryLookup.h"

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>

#include <GeoIP.h>

namespace sfserver {

struct CountryLookup::Databases {
    bool opened = false;
    GeoIP* v4 = nullptr;
    GeoIP* v6 = nullptr;
};

namespace {
// Mapped, not read into memory: the databases are 10 MB, and a lookup touches only the few pages
// on its way down the tree (the server in the game's own process costs the game that memory).
GeoIP* OpenQuietly(const char* path) {
    FILE* probe = std::fopen(path, "rb");
    if (!probe) return nullptr;
    std::fclose(probe);
    return GeoIP_open(path, GEOIP_MMAP_CACHE | GEOIP_SILENCE);
}

bool LocalV4(const unsigned char* a) {
    return a[0] == 127 || a[0] == 10 || (a[0] == 172 && (a[1] & 0xF0) == 16) || (a[0] == 192 && a[1] == 168) ||
           (a[0] == 169 && a[1] == 254);
}

// Loopback, private and link-local addresses (and text that is no address) have no country.
bool MayHaveCountry(const std::string& address) {
    unsigned char bytes[16];
    if (inet_pton(AF_INET, address.c_str(), bytes) == 1) return !LocalV4(bytes);
    if (inet_pton(AF_INET6, address.c_str(), bytes) != 1) return false;
    static const unsigned char kLoopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    static const unsigned char kMappedV4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::memcmp(bytes, kLoopback, 16) == 0) return false;
    if (std::memcmp(bytes, kMappedV4, 12) == 0) return !LocalV4(bytes + 12);
    const bool uniqueLocal = (bytes[0] & 0xFE) == 0xFC;               // fc00::/7
    const bool linkLocal = bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;  // fe80::/10
    return !uniqueLocal && !linkLocal;
}
}  // namespace

CountryLookup::CountryLookup() : db_(std::make_unique<Databases>()) {}

CountryLookup::~CountryLookup() {
    if (db_->v4) GeoIP_delete(db_->v4);
    if (db_->v6) GeoIP_delete(db_->v6);
}

std::string CountryLookup::CountryOf(const std::string& address) {
    if (!MayHaveCountry(address)) return {};
    std::lock_guard lock(mutex_);
    if (!db_->opened) {
        db_->opened = true;
        db_->v4 = OpenQuietly("/usr/share/GeoIP/GeoIP.dat");
        db_->v6 = OpenQuietly("/usr/share/GeoIP/GeoIPv6.dat");
    }
    const bool v6 = address.find(':') != std::string::npos;
    GeoIP* db = v6 ? db_->v6 : db_->v4;
    if (!db) return {};
    const char* code = v6 ? GeoIP_country_code_by_addr_v6(db, address.c_str())
                          : GeoIP_country_code_by_addr(db, address.c_str());
    return code ? std::string(code) : std::string();
}

bool CountryLookup::Loaded() {
    std::lock_guard lock(mutex_);
    return db_->opened;
}

}  // namespace sfserver
