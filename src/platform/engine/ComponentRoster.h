#pragma once
// Every live component of one kind, for code that looks at all of them each frame (the bot
// listens to every soldier's gun and looks for every enemy's health): a scan of the whole scene
// costs in proportion to the scene's components, this in proportion to the kind's. A kind joins
// by holding a `ComponentRoster<Kind>::Entry` member; subclasses are on their base's roster.
//
// Live() answers what Engine::FindObjectsOfType<Kind>() answers, in the same order (objects
// in creation order, then each object's components in order), so a caller that draws random
// numbers per component draws them as before.
#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace sf {

template <class Kind>
class ComponentRoster {
public:
    class Entry {
    public:
        explicit Entry(Kind* self) : self_(self) { Members().push_back(self); }
        ~Entry() {
            auto& m = Members();
            m.erase(std::find(m.begin(), m.end(), self_));
        }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        Kind* self_;
    };

    // Those on objects active in the hierarchy and not on their way out. Each object answers
    // for its own components, as in the scene-wide scan.
    static std::vector<Kind*> Live() {
        std::vector<GameObject*> owners;
        for (Kind* c : Members()) {
            GameObject* o = c->gameObject();
            if (o && !o->IsDestroying() && o->ActiveInHierarchy()) owners.push_back(o);
        }
        std::sort(owners.begin(), owners.end(),
                  [](const GameObject* a, const GameObject* b) { return a->CreationOrder() < b->CreationOrder(); });
        owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
        std::vector<Kind*> out;
        for (GameObject* o : owners) o->AppendComponents<Kind>(out);
        return out;
    }

private:
    static std::vector<Kind*>& Members() {
        static std::vector<Kind*> members;
        return members;
    }
};

}  // namespace sf
