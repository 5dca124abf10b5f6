#pragma once
// Creates components by type name for templates and scene files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace sf {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static ComponentRegistry& Instance();

    void Register(const std::string& typeName, Factory factory);
    template <class T>
    void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    bool Has(std::string_view typeName) const;
    // A new component of that type with its type name set; empty (and logged) when unknown.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // Applies template fields to a component (used while building objects).
    static void Load(Component& component, const class Fields& fields) { component.Load(fields); }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace sf
