/*
 * Keeps a single component alive across scene loads and passes its calls on to sf::social. Awake
 * settles which copy owns the static instance, and Start then signs the user in quietly if
 * autoLogin is set and no sign-in exists yet. The score operations check for a sign-in first and
 * do nothing on the platform without one. Answers come back through callbacks, either before the
 * call returns or later.
 */
#include "game/online/SocialManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

sf::Ref<SocialManager> SocialManager::instance;

namespace {
// Rows a platform board page holds.
constexpr int kTopPageRows = 100;
}

SocialManager& SocialManager::Instance() {
    if (instance) return *instance;
    sf::GameObject* object = sf::CreateObject(kObjectName);
    return *object->AddComponent<SocialManager>();
}

void SocialManager::Load(const sf::Fields& f) { f.Get("autoLogin", autoLogin); }

// A second copy destroys its whole game object and returns before it can claim the slot or be
// marked persistent. Start compares instance again, so such a copy doesn't sign in either.
void SocialManager::Awake() {
    if (instance && instance.Get() != this) {
        sf::Engine::Get().Destroy(gameObject());
        return;
    }
    instance = this;
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
}

void SocialManager::Start() {
    if (instance.Get() != this || !autoLogin || sf::social::IsAuthenticated()) return;
    // The callback holds a Ref instead of a bare this, because the answer may arrive after the
    // component is gone.
    sf::social::Authenticate([ref = sf::Ref<SocialManager>(this)](bool ok) {
        if (ref) ref->isLogined = ok;
    });
}

void SocialManager::OnDestroy() {
    // Only the owner empties the slot; otherwise the end of a duplicate would drop the live
    // manager.
    if (instance.Get() == this) instance.Reset();
}

bool SocialManager::ISAuthenticated() const { return sf::social::IsAuthenticated(); }

void SocialManager::Authenticate(const std::function<void(bool)>& onAuthComplete) {
    // When already signed in, the callback runs before this method returns and isLogined is left
    // as it was.
    if (ISAuthenticated()) {
        if (onAuthComplete) onAuthComplete(true);
        return;
    }
    sf::social::Authenticate([this, onAuthComplete](bool ok) {
        isLogined = ok;
        if (onAuthComplete) onAuthComplete(ok);
    });
}

bool SocialManager::IsNetworkOk() const { return sf::social::IsNetworkAvailable(); }

void SocialManager::ShowLeardBoardUI() { sf::social::ShowLeaderboardUI(); }

void SocialManager::ReportScore(long long score, const std::string& id, const std::function<void(bool)>& onComplete) {
    if (!IsNetworkOk() || !ISAuthenticated()) {
        if (onComplete) onComplete(false);
        return;
    }
    sf::log::Info(std::string(kReportLog) + id + kReportScoreLog + std::to_string(score));
    sf::social::ReportScore(id, score, onComplete);
}

void SocialManager::GetMyScore(const std::string& id,
                               const std::function<void(std::optional<sf::social::Score>)>& onComplete) {
    // Unlike ReportScore, which answers false when it can't send, this returns without calling
    // onComplete, so a caller can't count on an answer.
    if (!ISAuthenticated()) return;
    sf::social::LoadMyScore(id, onComplete);
}

void SocialManager::GetTopByByLeaderboardID(const std::string& id, int range_from,
                                            const std::function<void(std::vector<sf::social::Score>)>& onComplete,
                                            sf::social::TimeScope scope, sf::social::UserScope userScope) {
    if (!ISAuthenticated()) return;
    sf::social::LoadScores(id, range_from, kTopPageRows, scope, userScope, onComplete);
}
