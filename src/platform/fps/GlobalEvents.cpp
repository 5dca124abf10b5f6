/*
 * Keeps listeners and answerers by event name, with payloads and results erased to std::any. The
 * typed templates record the expected type beside each wrapped handler; SendAny and AskAny compare
 * it with what was sent or asked before calling, so a mismatch ends in a warning and not in a
 * throwing cast. Both call from copies, so a handler may change the registry while it runs.
 */
#include "platform/fps/GlobalEvents.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace sf::fps {

namespace {

constexpr const char* kPayloadMismatch = "Global event '{event}': listener '{key}' expects {expected}, was sent {sent}";
constexpr const char* kAnswerMismatch = "Query event '{event}': answerer '{key}' returns {expected}, was asked for {sent}";
// Here {sent} takes the new answerer's key, and {expected} isn't used.
constexpr const char* kAnswererReplaced = "Query event '{event}': answerer '{key}' replaced by '{sent}'";

std::string TypeText(const std::type_info& type) { return type == typeid(void) ? "no payload" : DemangledTypeName(type); }

// Fills a warning's {event}, {key}, {expected} and {sent} fields.
std::string Describe(std::string text, const std::string& event, const std::string& key, const std::string& expected,
                     const std::string& sent) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"{event}", &event}, {"{key}", &key}, {"{expected}", &expected}, {"{sent}", &sent}};
    // Replaces the first occurrence of each field; a field the text lacks is passed over.
    for (const auto& [field, value] : fields) {
        const size_t at = text.find(field);
        if (at != std::string::npos) text.replace(at, std::string(field).size(), *value);
    }
    return text;
}

}  // namespace

GlobalEvents& GlobalEvents::Instance() {
    static GlobalEvents instance;
    return instance;
}

// Stored under typeid(void), the type an empty std::any reports, so it matches a send without
// payload.
void GlobalEvents::Register(const std::string& name, GlobalEventListener listener, std::function<void()> handler) {
    RegisterAny(name, std::move(listener), typeid(void), [handler = std::move(handler)](const std::any&) { handler(); });
}

void GlobalEvents::RegisterAny(const std::string& name, GlobalEventListener listener,
                               const std::type_info& payloadType, Handler handler) {
    // Sharing the handler makes the copy in SendAny cheap and keeps the function alive if its
    // listener unregisters during the call.
    Listener entry{std::move(listener), &payloadType, std::make_shared<const Handler>(std::move(handler))};
    std::vector<Listener>& list = listeners_[name];
    // The same target and key count as the same listener, even if the new handler expects another
    // payload type.
    auto existing = std::find_if(list.begin(), list.end(), [&](const Listener& l) { return l.id == entry.id; });
    if (existing != list.end()) {
        *existing = std::move(entry);
    } else {
        list.push_back(std::move(entry));
    }
}

void GlobalEvents::Unregister(const std::string& name, const GlobalEventListener& listener) {
    auto found = listeners_.find(name);
    if (found == listeners_.end()) return;
    std::erase_if(found->second, [&](const Listener& l) { return l.id == listener; });
    // Drops the name with its last listener, so no empty lists pile up.
    if (found->second.empty()) listeners_.erase(found);
}

void GlobalEvents::SendAny(const std::string& name, const std::any& payload) {
    auto found = listeners_.find(name);
    if (found == listeners_.end()) return;
    // A target removed by an earlier listener is still in the copy, so it must stay alive until
    // the send ends.
    const std::vector<Listener> snapshot = found->second;
    for (const Listener& listener : snapshot) {
        // Types must match exactly, without conversion: an int sent to a listener of float is
        // skipped, and the rest are still called.
        if (*listener.payloadType != payload.type()) {
            sf::log::Warning(Describe(kPayloadMismatch, name, listener.id.key, TypeText(*listener.payloadType),
                                      TypeText(payload.type())));
            continue;
        }
        (*listener.handler)(payload);
    }
}

void GlobalEvents::RegisterQueryAny(const std::string& name, GlobalEventListener answerer,
                                    const std::type_info& resultType, std::function<std::any()> answer) {
    auto found = answerers_.find(name);
    // An answerer registering again under its own id replaces its answer without a warning.
    if (found != answerers_.end() && !(found->second.id == answerer)) {
        sf::log::Warning(Describe(kAnswererReplaced, name, found->second.id.key, "", answerer.key));
    }
    answerers_.insert_or_assign(
        name, Answerer{std::move(answerer), &resultType,
                       std::make_shared<const std::function<std::any()>>(std::move(answer))});
}

void GlobalEvents::UnregisterQuery(const std::string& name, const GlobalEventListener& answerer) {
    auto found = answerers_.find(name);
    if (found != answerers_.end() && found->second.id == answerer) answerers_.erase(found);
}

// An unanswered query gives an empty result silently, a wrong result type gives one with a
// warning. Ask relies on this check for its any_cast.
std::any GlobalEvents::AskAny(const std::string& name, const std::type_info& resultType) const {
    auto found = answerers_.find(name);
    if (found == answerers_.end()) return {};
    const Answerer answerer = found->second;  // the answer may unregister its own answerer
    if (*answerer.resultType != resultType) {
        sf::log::Warning(Describe(kAnswerMismatch, name, answerer.id.key, TypeText(*answerer.resultType),
                                  TypeText(resultType)));
        return {};
    }
    return (*answerer.answer)();
}

void GlobalEvents::Clear() {
    listeners_.clear();
    answerers_.clear();
}

}  // namespace sf::fps
