#pragma once
// Reading interface template fields that name a choice, given as its number or its name
// ("alignment": 4 or "MiddleCenter").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

namespace sf {

template <class E>
void GetEnum(const Fields& f, std::string_view key, const std::vector<std::pair<std::string_view, E>>& names, E& out) {
    if (!f.Has(key)) return;
    std::string name;
    f.Get(key, name);
    if (name.empty()) {
        int number = static_cast<int>(out);
        f.Get(key, number);
        out = static_cast<E>(number);
        return;
    }
    for (const auto& [n, value] : names)
        if (n == name) {
            out = value;
            return;
        }
    log::Warning("Unknown value \"" + name + "\" for field " + std::string(key));
}

}  // namespace sf
