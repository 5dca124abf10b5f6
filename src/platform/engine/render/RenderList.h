#pragma once
// The live (enabled, active) drawable components of one kind, in the order they were enabled.
// Components add themselves when enabled and leave when disabled or destroyed, so the renderer
// never searches the scene and headless runs pay one list insertion per component.
#include <algorithm>
#include <vector>

namespace sf {

template <class T>
class RenderList {
public:
    static const std::vector<T*>& Items() { return items(); }
    static void Add(T* t) {
        auto& v = items();
        if (std::find(v.begin(), v.end(), t) == v.end()) v.push_back(t);
    }
    static void Remove(T* t) { std::erase(items(), t); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

// Whether frames are being drawn. Effects that only matter on screen (particle motion, trails)
// skip their work while it is false, as in headless runs.
class RenderActivity {
public:
    static bool Drawing() { return drawing(); }
    static void SetDrawing(bool on) { drawing() = on; }

private:
    static bool& drawing() {
        static bool on = false;
        return on;
    }
};

}  // namespace sf
