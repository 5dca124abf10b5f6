#pragma once
// Raised when the settings store refuses a write (disk full, file read-only, locked by
// another process). Reads never fail, so this is the only error the store surfaces.
#include <stdexcept>
#include <string>

namespace sf {

class StoreWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sf
