/*
 * Keeps chains of callbacks that answer button queries by name and axis queries by sum. Append and
 * Add hand out a token from the table's own counter, and Remove needs that token, for a button
 * together with the same key name. Queries run over a copy of the chain, so an answer may add or
 * remove entries while it is being asked.
 */
#include "platform/fps/InputTables.h"

namespace sf::fps {

HookToken ButtonTable::Append(const std::string& name, Answer answer) {
    auto it = chains_.find(name);
    if (it == chains_.end()) return 0;
    it->second.push_back({next_, std::move(answer)});
    // The counter starts at 1 and moves only on success, so 0 stays free to mean an unknown key.
    return next_++;
}

void ButtonTable::Remove(const std::string& name, HookToken token) {
    auto it = chains_.find(name);
    if (it != chains_.end()) std::erase_if(it->second, [token](const Entry& e) { return e.token == token; });
}

bool ButtonTable::Ask(const std::string& name, bool hold) const {
    auto it = chains_.find(name);
    if (it == chains_.end()) return false;
    const auto snapshot = it->second;
    for (const Entry& e : snapshot)
        if (e.answer(name, hold)) return true;
    return false;
}

size_t ButtonTable::ChainLength(const std::string& name) const {
    auto it = chains_.find(name);
    return it == chains_.end() ? 0 : it->second.size();
}

std::vector<std::string> ButtonTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, chain] : chains_) keys.push_back(name);
    return keys;
}

void ButtonTable::ClearAnswers() {
    for (auto& [name, chain] : chains_) chain.clear();
}

HookToken AxisChain::Add(Answer answer) {
    entries_.push_back({next_, std::move(answer)});
    return next_++;
}

void AxisChain::Remove(HookToken token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

float AxisChain::Read(const std::string& axis) const {
    float sum = 0.0f;
    const auto snapshot = entries_;
    // The sum is not clamped: answers of 0.7 and 0.6 read as 1.3.
    for (const Entry& e : snapshot) sum += e.answer(axis);
    return sum;
}

}  // namespace sf::fps
