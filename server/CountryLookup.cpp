#include "CountryLookup.h"

#include <GeoIP.h>

namespace sfserver {

struct CountryLookup::Databases {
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
}  // namespace

CountryLookup::CountryLookup() : db_(std::make_unique<Databases>()) {
    db_->v4 = OpenQuietly("/usr/share/GeoIP/GeoIP.dat");
    db_->v6 = OpenQuietly("/usr/share/GeoIP/GeoIPv6.dat");
}

CountryLookup::~CountryLookup() {
    if (db_->v4) GeoIP_delete(db_->v4);
    if (db_->v6) GeoIP_delete(db_->v6);
}

std::string CountryLookup::CountryOf(const std::string& address) {
    std::lock_guard lock(mutex_);
    const bool v6 = address.find(':') != std::string::npos;
    GeoIP* db = v6 ? db_->v6 : db_->v4;
    if (!db) return {};
    const char* code = v6 ? GeoIP_country_code_by_addr_v6(db, address.c_str())
                          : GeoIP_country_code_by_addr(db, address.c_str());
    return code ? std::string(code) : std::string();
}

}  // namespace sfserver
