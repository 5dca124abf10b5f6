#pragma once
// The country of a client address from the GeoIP country data, when it is installed. Loopback and
// private addresses have none.
#include <memory>
#include <mutex>
#include <string>

namespace sfserver {

class CountryLookup {
public:
    CountryLookup();
    ~CountryLookup();
    std::string CountryOf(const std::string& address);

private:
    struct Databases;
    std::unique_ptr<Databases> db_;
    std::mutex mutex_;
};

}  // namespace sfserver
