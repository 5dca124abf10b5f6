#pragma once
// Shared helpers of the interface and the level: delayed calls on the utility object, the deep
// child search by name, the floating tip, the level clock text, turning a downloaded texture
// into a picture, and clearing a container. A scene object published in `ist`.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

class GameUtility : public sf::Component {
public:
    // The utility of the current scene; empty while none exists.
    static sf::Ref<GameUtility> ist;
    static GameUtility* GetInstance() { return ist.Get(); }

    // Whether the level's in-level manager exists. The level code sets this (the foundation sits
    // below the level and cannot name it); until then no level is running.
    static std::function<bool()> isInLevel;

    // Publishes this object as `ist`.
    void Init() { ist = this; }

    // Calls `callBack` (when set) after `time` seconds of game time; with `isInGame`, only if the
    // level is still running then.
    sf::RoutineHandle DelayTime(float time, std::function<void()> callBack, bool isInGame = false);
    // The same, handing `arg` to `callBack`.
    template <class T>
    sf::RoutineHandle DelayTime(float time, std::function<void(T)> callBack, T arg) {
        return DelayTime(time, callBack ? std::function<void()>([callBack, arg] { callBack(arg); }) : nullptr);
    }
    sf::RoutineHandle DelayTimeChangeSkin(float time, std::function<void()> callBack) {
        return DelayTime(time, std::move(callBack));
    }

    // The first descendant named `childName`: a direct child of that name wins; otherwise each
    // child in order is searched depth-first. Null when there is none.
    static sf::Transform* FindDeepChild(sf::Transform* parent, const std::string& childName);
    template <class T>
    static T* FindDeepChild(sf::Transform* parent, const std::string& childName) {
        sf::Transform* found = FindDeepChild(parent, childName);
        return found ? found->gameObject()->GetComponent<T>() : nullptr;
    }

    // Shows a floating tip with `content`. Safe from any thread: the work is queued to the main
    // thread, which clones the tips template and shows the text on it.
    static void CreateDoMoveTips(const std::string& content);

    // Whole seconds as the clock text "mm:ss" (minutes grow past two digits from 6000 s).
    static std::string SecondToMinute(int time);

    // A new picture of the same size holding the texture's colours without transparency (the
    // 24-bit copy the game keeps of a downloaded image), covering the whole texture.
    static std::shared_ptr<sf::Texture> TextureToSprite(const std::shared_ptr<sf::Texture>& texture);

    // Destroys every child of `tf`.
    static void DeleteAll(sf::Transform* tf);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    sf::Routine DelayRoutine(float time, std::function<void()> callBack, bool isInGame);
};
