#pragma once
// The country of a client address from the GeoIP country data, when it is installed. Loopback and
// private addresses have none. The data (about 10 MB in memory) is read at the first address that
// could have a country, so a server that only ever sees loopback (the game's built-in one) never
// holds it.
#include <memory>
#include <mutex>
#include <string>

namespace sfserver {

class CountryLookup {
public:
    CountryLookup();
    ~CountryLookup();
    std::string CountryOf(const std::string& address);
    // Whether the country data has been read.
    bool Loaded();

private:
    struct Databases;
    std::unique_ptr<Databases> db_;
    std::mutex mutex_;
};

}  // namespace sfserver
