/*
 * Collects ad events so that a test can ask later which came, in what order and on which thread.
 * Each event override hands a short name to one private method, which appends it under a mutex, so
 * events may arrive on one thread while another reads. Readers work on a copy of the list taken
 * under that same lock.
 */
#pragma once
// An ad callback that notes every call and the thread it came on.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/adbridge/AdCallback.h"

namespace sftest {

class RecordingCallback : public sf::adbridge::AdCallback {
public:
    struct Call {
        std::string name;
        std::thread::id thread;
    };

    void AdDismissed() override { Note("dismissed"); }
    void AdLoaded() override { Note("loaded"); }
    // The code becomes part of the name, so code 3 is noted, and has to be looked up, as
    // "error:3".
    void AdError(int code) override { Note("error:" + std::to_string(code)); }
    void AdComplete() override { Note("complete"); }
    void AdPresent() override { Note("present"); }
    void AdClick() override { Note("click"); }
    void AdSkip() override { Note("skip"); }
    void AdOpen() override { Note("open"); }

    std::vector<Call> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : Calls()) names.push_back(c.name);
        return names;
    }
    bool Heard(const std::string& name) const {
        for (const Call& c : Calls())
            if (c.name == name) return true;
        return false;
    }

private:
    void Note(std::string name) {
        std::lock_guard lock(mutex_);
        calls_.push_back({std::move(name), std::this_thread::get_id()});
    }
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

}  // namespace sftest
