/*
 * Scene-wide helpers around one component: delayed callbacks, child search, floating tips, time
 * text, texture copies and clearing of children. Delays run as coroutines on a GameUtility
 * instance, which Awake publishes through ist, while tips are handed to the main-thread queue.
 */
#include "game/foundation/GameUtility.h"

#include "game/ads/MirelEventManager.h"
#include "game/foundation/ResourceManager.h"
#include "game/hud/Tips.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"

sf::Ref<GameUtility> GameUtility::ist;
// Until another predicate is assigned, callbacks delayed with isInGame set are dropped.
std::function<bool()> GameUtility::isInLevel = [] { return false; };

namespace {
constexpr const char* kNoTipsTemplate = "GameUtility: no tips template";
constexpr const char* kTipsWithoutScript = "GameUtility: the tips template has no Tips script";
constexpr int kSecondsPerMinute = 60;
constexpr int kTwoDigitMinutes = 600;
constexpr int kTwoDigitSeconds = 9;

std::string Padded(int value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }
}  // namespace

void GameUtility::Awake() { ist = this; }

void GameUtility::OnDestroy() {
    // A newer instance may already have taken over ist; the check keeps the old one from clearing
    // it.
    if (ist.Get() == this) ist.Reset();
}

sf::RoutineHandle GameUtility::DelayTime(float time, std::function<void()> callBack, bool isInGame) {
    return StartCoroutine(DelayRoutine(time, std::move(callBack), isInGame));
}

// The parameters are taken by value so that the coroutine keeps its own copies across the wait.
sf::Routine GameUtility::DelayRoutine(float time, std::function<void()> callBack, bool isInGame) {
    co_await sf::Seconds(time);
    if (!callBack) co_return;
    // Asked after the wait, so what counts is whether a level is running when the time is up, not
    // when the delay was started.
    if (isInGame && !(isInLevel && isInLevel())) co_return;
    callBack();
}

sf::Transform* GameUtility::FindDeepChild(sf::Transform* parent, const std::string& childName) {
    if (!parent) return nullptr;
    // Direct children are compared before any subtree is entered, so a child of that name wins
    // over a deeper match under an earlier sibling. The parent itself is never compared.
    for (sf::Transform* child : parent->Children())
        if (child->gameObject()->Name() == childName) return child;
    for (sf::Transform* child : parent->Children())
        if (sf::Transform* found = FindDeepChild(child, childName)) return found;
    return nullptr;
}

void GameUtility::CreateDoMoveTips(const std::string& content) {
    // The text is captured by copy because the queued call may run after the caller's string is
    // gone.
    MirelEventManager::QueueRunMainThread([content] {
        auto tipsTemplate = ResourceManager::GetInstance().GetTips();
        if (!tipsTemplate) {
            sf::log::Error(kNoTipsTemplate);
            return;
        }
        sf::GameObject* tip = sf::Instantiate(*tipsTemplate);
        if (Tips* tips = tip->GetComponent<Tips>()) {
            tips->ShowTips(content);
        } else {
            sf::log::Error(kTipsWithoutScript);
        }
    });
}

std::string GameUtility::SecondToMinute(int time) {
    std::string minutes = "00";
    int seconds = time;
    if (time >= kSecondsPerMinute) {
        // 75 seconds give "01:15" and 600 give "10:00". Below a minute the minutes stay "00", and
        // from 100 minutes on they simply grow to three digits.
        minutes = Padded(time / kSecondsPerMinute, time < kTwoDigitMinutes);
        seconds = time % kSecondsPerMinute;
    }
    return minutes + ":" + Padded(seconds, seconds <= kTwoDigitSeconds);
}

std::shared_ptr<sf::Texture> GameUtility::TextureToSprite(const std::shared_ptr<sf::Texture>& texture) {
    if (!texture) return nullptr;
    // Works on a copy of the pixels, four bytes each with alpha last, so the source texture keeps
    // its transparency.
    std::vector<std::uint8_t> pixels = texture->Pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // 24-bit colour: no transparency
    auto copy = std::make_shared<sf::Texture>(texture->Width(), texture->Height(), std::move(pixels));
    if (!texture->Path().empty()) copy->SetIdentity(texture->Path());
    return copy;
}

void GameUtility::DeleteAll(sf::Transform* tf) {
    if (!tf) return;
    // Iterates over a copy of the child list, so destroying a child cannot disturb the loop. The
    // object of tf itself stays.
    for (sf::Transform* child : std::vector<sf::Transform*>(tf->Children())) sf::Destroy(child->gameObject());
}
