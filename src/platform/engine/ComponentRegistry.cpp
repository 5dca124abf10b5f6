/*
 * Maps type names to factories and builds components from that map, stamping each with the name it
 * was asked for.
 */
#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Log.h"

namespace sf {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    // Assignment through the index means that registering a name again replaces its earlier
    // factory.
    factories_[typeName] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

// An unknown name is logged and gives null, which callers must check.
std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) {
        log::Error("Unknown component type " + std::string(typeName));
        return nullptr;
    }
    auto c = it->second();
    c->typeName_ = std::string(typeName);
    return c;
}

}  // namespace sf
