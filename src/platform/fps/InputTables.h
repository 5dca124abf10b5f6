#pragma once
// Where on-screen controls answer the player's input. Buttons answer by name in three tables
// (held, went down, went up); each key holds a chain of answers (button name, hold) -> bool and
// a query is true when any answer in the chain says so. Axes answer through two chains
// (move and look) of axis name -> float; the answers add up and an empty chain reads 0.
// Only keys the input knows can be answered: a control whose name is no known button name is
// not taken into any table.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fps/HookList.h"

namespace sf::fps {

class ButtonTable {
public:
    using Answer = std::function<bool(const std::string& name, bool hold)>;

    void AddKey(const std::string& name) { chains_[name]; }
    bool Has(const std::string& name) const { return chains_.contains(name); }
    // Appends to the key's chain; 0 (and nothing appended) when the key is unknown.
    HookToken Append(const std::string& name, Answer answer);
    void Remove(const std::string& name, HookToken token);
    bool Ask(const std::string& name, bool hold) const;
    size_t ChainLength(const std::string& name) const;
    std::vector<std::string> Keys() const;
    // Forgets every answer but keeps the keys.
    void ClearAnswers();

private:
    struct Entry {
        HookToken token;
        Answer answer;
    };
    std::map<std::string, std::vector<Entry>> chains_;
    HookToken next_ = 1;
};

class AxisChain {
public:
    using Answer = std::function<float(const std::string& axis)>;

    HookToken Add(Answer answer);
    void Remove(HookToken token);
    float Read(const std::string& axis) const;
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        HookToken token;
        Answer answer;
    };
    std::vector<Entry> entries_;
    HookToken next_ = 1;
};

}  // namespace sf::fps
