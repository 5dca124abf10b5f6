/*
 * The non-template half of the bus: the signature checks, the removal and the error wording. The
 * header's templates run a check first and touch the list only afterwards, so a mismatch on adding
 * or removing throws before the subscribers change. Both checks compare the incoming callback with
 * the first entry alone, which is enough while entries arrive through AddEventListener, since each
 * newcomer then matched that entry.
 */
#include "game/foundation/EventManager.h"

#include <algorithm>

namespace {

// The bus's error texts, word for word as the rest of the game (and its logs) know them.
constexpr const char* kAddMismatch =
    "trying to add incorrect eventCode Is {0}  need Listener eventCode Is {1} , given listener eventCode Is {2}.";
constexpr const char* kRemoveMismatch =
    "trying to remove incorrect eventCode Is {0}  need Listener eventCode Is {1} , given listener eventCode Is {2}.";
constexpr const char* kTriggerMismatch0 = "triggerEvnet {0} error : eventCode of parameters are not match.";
constexpr const char* kTriggerMismatch1 =
    "triggerEvnet {0} error : eventCode of parameters are not match. Needed type {1}, given p1 type {2}.";
constexpr const char* kTriggerMismatch2 =
    "triggerEvnet {0} error : eventCode of parameters are not match. Needed type{1}, given p1 p2 type [{2}], "
    "[type{3}].";
// "[4]" is not a placeholder: the three-value text never named the third type.
constexpr const char* kTriggerMismatch3 =
    "triggerEvnet {0} error : eventCode of parameters are not match. Needed type{1}, given p1 p2 p3 type [{2}], "
    "[type{3}],[4].";

// Fills "{0}", "{1}", ... with the given values in one pass, so a value that itself looks
// like a placeholder (an odd event name) is left alone.
std::string FormatMessage(const std::string& text, const std::vector<std::string>& values) {
    // With values {"A", "B"}, "{0} is {1}, {2}" becomes "A is B, {2}": an index without a value
    // stays as written. Only single-digit placeholders are recognised, because the closing brace
    // must stand exactly two characters after the opening one.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text.find('}', i);
        if (text[i] == '{' && close == i + 2 && text[i + 1] >= '0' && text[i + 1] <= '9' &&
            static_cast<size_t>(text[i + 1] - '0') < values.size()) {
            out += values[static_cast<size_t>(text[i + 1] - '0')];
            // Lands on the closing brace; the loop's own increment then moves past it.
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string SignatureMismatchMessage(const char* text, const std::string& eventCode,
                                     const EventManager::CallbackList& list, const EventCallbackBase& listener) {
    // Reads the first entry, so callers must make sure the list is not empty.
    return FormatMessage(text, {eventCode, list.front()->SignatureName(), listener.SignatureName()});
}

}  // namespace

void EventManager::CheckAnd_AddNewListener(const std::string& eventCode, const EventCallbackBase& listener) {
    // The subscript creates an empty list for a new name. An empty list accepts any signature, so
    // a name whose callbacks have all been removed can take a different one.
    const CallbackList& list = eventDict[eventCode];
    if (!list.empty() && list.front()->Signature() != listener.Signature()) {
        throw EventBusError(SignatureMismatchMessage(kAddMismatch, eventCode, list, listener));
    }
}

bool EventManager::CheckIsCanRemoveListener(const std::string& eventCode, const EventCallbackBase& listener) const {
    auto found = eventDict.find(eventCode);
    if (found == eventDict.end()) return false;
    const CallbackList& list = found->second;
    if (!list.empty() && list.front()->Signature() != listener.Signature()) {
        throw EventBusError(SignatureMismatchMessage(kRemoveMismatch, eventCode, list, listener));
    }
    return true;
}

void EventManager::RemoveLastOccurrence(CallbackList& list, const EventCallbackBase& listener) {
    auto last = std::find_if(list.rbegin(), list.rend(),
                             [&](const auto& callback) { return callback->IsSameListener(listener); });
    // A reverse iterator's base lies one element after the one it refers to. For a match at index
    // 1, last.base() points at index 2, and stepping once more before converting gives index 1,
    // the element to erase.
    if (last != list.rend()) list.erase(std::next(last).base());
}

std::string EventManager::TriggerMismatchMessage(const std::string& eventCode, const std::string& needed,
                                                 const std::vector<std::string>& givenTypes) {
    static constexpr const char* kByArity[] = {kTriggerMismatch0, kTriggerMismatch1, kTriggerMismatch2,
                                               kTriggerMismatch3};
    std::vector<std::string> values{eventCode, needed};
    values.insert(values.end(), givenTypes.begin(), givenTypes.end());
    // The count of given types picks the text, so it must not exceed three. The values line up as
    // {0} event name, {1} needed signature, {2} onwards the given types.
    return FormatMessage(kByArity[givenTypes.size()], values);
}
