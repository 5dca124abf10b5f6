/*
 * Turns ad requests into delayed callbacks and on-screen test ads. The main thread settles the
 * format, error and delay of a request, then posts a job to the core's worker, which calls the
 * callback. A show that fills goes on through the inbox to Core::Present on the main thread, and
 * what the player does with the ad travels back to the worker as another job. A generation number
 * per placement links these hops, so a show overtaken in the meantime can be recognised and
 * dropped.
 */
#include "platform/adbridge/DesktopAdBridge.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/adbridge/AdFormat.h"
#include "platform/adbridge/AdPlaceholder.h"
#include "platform/adbridge/BridgeWorker.h"
#include "platform/adbridge/MainThreadInbox.h"
#include "platform/adbridge/PrivacyNotice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace sf::adbridge {
namespace {

using Callback = std::shared_ptr<AdCallback>;
using std::chrono::milliseconds;

// Shared by all desktop bridges. The policy and the delays are read per request, the clock choice
// only when a Core is made.
std::atomic<FillPolicy> g_policy{FillPolicy::Fill};
std::atomic<std::int64_t> g_minDelayMs{DesktopAdBridge::kDefaultMinDelay.count()};
std::atomic<std::int64_t> g_maxDelayMs{DesktopAdBridge::kDefaultMaxDelay.count()};
std::atomic<bool> g_gameClock{false};

// The hook is copied and replaced under this mutex, since a std::function cannot be read while
// another thread assigns it.
struct ToastSlot {
    std::mutex mutex;
    DesktopAdBridge::ToastHook hook;
};
ToastSlot& Toast() {
    static ToastSlot* slot = new ToastSlot;  // never destroyed: the worker may use it at exit
    return *slot;
}

constexpr const char* kUnknownPlacement = "Desktop ad bridge: no test ad for placement ";
constexpr const char* kToastLog = "Desktop ad bridge toast: ";

// Main thread (sf::Random is not shared with other threads).
milliseconds PickDelay() {
    // With the defaults this asks for Range(150, 601). Equal bounds return lo without drawing, so
    // they leave the random sequence where it was.
    const auto lo = static_cast<int>(g_minDelayMs.load());
    const auto hi = static_cast<int>(g_maxDelayMs.load());
    return milliseconds(hi > lo ? Random::Range(lo, hi + 1) : lo);
}

// Runs inside a worker job, which is how outcomes from the main thread reach the callback on the
// promised thread. A null callback is allowed.
void Tell(const Callback& cb, AdPlaceholder::Outcome outcome) {
    if (!cb) return;
    switch (outcome) {
        case AdPlaceholder::Outcome::Click: cb->AdClick(); break;
        case AdPlaceholder::Outcome::Complete: cb->AdComplete(); break;
        case AdPlaceholder::Outcome::Skip: cb->AdSkip(); break;
        case AdPlaceholder::Outcome::Dismissed: cb->AdDismissed(); break;
    }
}

// An empty result means the request goes ahead. Skip counts as that here because only a rewarded
// show treats it differently, and showAd handles that case itself.
std::optional<int> ErrorOfPolicy(FillPolicy policy) {
    switch (policy) {
        case FillPolicy::NoFill: return DesktopAdBridge::kErrorNoFill;
        case FillPolicy::Error: return DesktopAdBridge::kErrorFailed;
        case FillPolicy::Fill:
        case FillPolicy::Skip: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// What one bridge keeps. The worker runs the bridge's side; its jobs never hold the core, so
// the core (and with it the worker's thread) is only ever released on the main thread.
struct DesktopAdBridge::Core {
    // The clock is fixed here for the life of the worker, so SetGameClock has to be called before
    // the bridge is made.
    Core() : worker(g_gameClock ? WorkerClock::Game : WorkerClock::Real) {}

    // Main thread only: the latest request per placement (a removal or newer show makes an
    // earlier show that has not appeared yet stale) and the test ads on screen.
    std::map<std::string, std::uint64_t> generation;
    std::map<std::string, Ref<GameObject>> showing;
    BridgeWorker worker;  // last: destroyed (joined) first

    void Present(const std::weak_ptr<Core>& self, AdFormat format, const std::string& placement,
                 const Callback& cb, std::uint64_t gen);
    // An ad already being destroyed does not count, so the placement can show a new one before the
    // old object is gone.
    bool Showing(const std::string& placement) const {
        auto it = showing.find(placement);
        return it != showing.end() && it->second && !it->second->IsDestroying();
    }
};

// Last step of a show, on the main thread. It may run frames after the request, so it checks again
// whether the ad is still wanted. Callbacks are posted to the worker rather than called from here.
void DesktopAdBridge::Core::Present(const std::weak_ptr<Core>& self, AdFormat format, const std::string& placement,
                                    const Callback& cb, std::uint64_t gen) {
    // For example, a show takes generation 1 and a removeAd before it appears makes it 2: the 1
    // carried here no longer matches and no ad is created.
    if (generation[placement] != gen) return;  // removed or asked again before it appeared
    if (Showing(placement)) {
        worker.Post([cb] {
            if (cb) cb->AdError(kErrorAlreadyShowing);
        });
        return;
    }
    // Holds the core weakly, so an ad left on screen does not keep the bridge alive. Once the core
    // is gone its outcomes are dropped.
    auto report = [self, cb](AdPlaceholder::Outcome outcome) {
        if (auto core = self.lock()) core->worker.Post([cb, outcome] { Tell(cb, outcome); });
    };
    AdPlaceholder* ad = AdPlaceholder::Create(format, placement, std::move(report));
    showing[placement] = ad->gameObject();
    // One job for both calls keeps AdOpen directly before AdPresent, with no other job between
    // them.
    worker.Post([cb] {
        if (!cb) return;
        cb->AdOpen();
        cb->AdPresent();
    });
}

void DesktopAdBridge::SetFillPolicy(FillPolicy policy) { g_policy = policy; }
FillPolicy DesktopAdBridge::GetFillPolicy() { return g_policy; }

// The match is exact, case included: "Fill" gives an empty result.
std::optional<FillPolicy> DesktopAdBridge::ParseFillPolicy(std::string_view text) {
    if (text == "fill") return FillPolicy::Fill;
    if (text == "nofill") return FillPolicy::NoFill;
    if (text == "skip") return FillPolicy::Skip;
    if (text == "error") return FillPolicy::Error;
    return std::nullopt;
}

// A max below min is raised to min: (300, 100) is stored as 300 and 300, and each delay is then
// 300 ms.
void DesktopAdBridge::SetResponseDelay(milliseconds min, milliseconds max) {
    g_minDelayMs = min.count();
    g_maxDelayMs = std::max(min, max).count();
}

void DesktopAdBridge::SetGameClock(bool onGameTime) { g_gameClock = onGameTime; }

void DesktopAdBridge::SetToastHook(ToastHook hook) {
    std::lock_guard lock(Toast().mutex);
    Toast().hook = std::move(hook);
}

// Made on the first call, which is also when its worker picks its clock.
std::shared_ptr<DesktopAdBridge> DesktopAdBridge::Shared() {
    static std::shared_ptr<DesktopAdBridge> shared = std::make_shared<DesktopAdBridge>();
    return shared;
}

DesktopAdBridge::DesktopAdBridge() : core_(std::make_shared<Core>()) {}
// Releasing the core ends its worker, so requests still waiting out their delay get no answer.
DesktopAdBridge::~DesktopAdBridge() = default;

void DesktopAdBridge::showAd(const std::string& placement, std::shared_ptr<AdCallback> callback) {
    MainThreadInbox::Ensure();
    // Drawn before the format is known, so each request takes its delay the same way whatever its
    // answer will be.
    const milliseconds delay = PickDelay();
    const auto format = FormatOfPlacement(placement);
    if (!format) log::Warning(kUnknownPlacement + placement);
    // An unknown placement fails with kErrorFailed whatever the policy is.
    const std::optional<int> error = format ? ErrorOfPolicy(GetFillPolicy()) : kErrorFailed;
    if (error) {
        core_->worker.Post(delay, [callback, code = *error] {
            if (callback) callback->AdError(code);
        });
        return;
    }
    // Counted only after the error check: a request that fails leaves an earlier show still
    // waiting for this placement valid.
    const std::uint64_t gen = ++core_->generation[placement];
    // The whole skipped video is played out in one worker job with no ad object, so AdPresent is
    // not called. Other formats fall through and fill as usual.
    if (*format == AdFormat::Rewarded && GetFillPolicy() == FillPolicy::Skip) {
        core_->worker.Post(delay, [callback] {
            if (!callback) return;
            callback->AdLoaded();
            callback->AdOpen();
            callback->AdSkip();
            callback->AdDismissed();
        });
        return;
    }
    std::weak_ptr<Core> self = core_;
    // AdLoaded is called before the work is posted to the inbox, so it comes ahead of the AdOpen
    // that Present causes. The weak reference lets the bridge go away between the two hops.
    core_->worker.Post(delay, [self, callback, placement, gen, format = *format] {
        if (callback) callback->AdLoaded();
        MainThreadInbox::Post([self, callback, placement, gen, format] {
            if (auto core = self.lock()) core->Present(self, format, placement, callback, gen);
        });
    });
}

void DesktopAdBridge::removeAd(const std::string& placement) {
    // Raised even when nothing is on screen, since a show may still be on its way through the
    // worker or the inbox.
    ++core_->generation[placement];
    auto it = core_->showing.find(placement);
    if (it == core_->showing.end()) return;
    // The reference may already be empty if the ad has gone by itself; the entry is erased either
    // way.
    if (GameObject* ad = it->second.Get()) Destroy(ad);
    core_->showing.erase(it);
}

// Answers as showAd would under the same policy but leaves generations and ads alone. Skip reports
// AdLoaded, as the error is empty.
void DesktopAdBridge::checkAdEnable(const std::string& placement, std::shared_ptr<AdCallback> callback) {
    MainThreadInbox::Ensure();
    const milliseconds delay = PickDelay();
    const auto format = FormatOfPlacement(placement);
    if (!format) log::Warning(kUnknownPlacement + placement);
    const std::optional<int> error = format ? ErrorOfPolicy(GetFillPolicy()) : kErrorFailed;
    core_->worker.Post(delay, [callback, error] {
        if (!callback) return;
        if (error) {
            callback->AdError(*error);
        } else {
            callback->AdLoaded();
        }
    });
}

void DesktopAdBridge::showPrivacyDetail() {
    MainThreadInbox::Ensure();
    // The inner work captures nothing of the bridge, so once it is in the inbox it no longer
    // depends on the bridge.
    core_->worker.Post(PickDelay(), [] { MainThreadInbox::Post([] { ShowPrivacyNotice(); }); });
}

void DesktopAdBridge::exitGame() {
    MainThreadInbox::Ensure();
    core_->worker.Post(PickDelay(), [] { MainThreadInbox::Post([] { Engine::Get().Quit(); }); });
}

void DesktopAdBridge::showToast(const std::string& text) {
    MainThreadInbox::Ensure();
    // Posted without a delay, unlike the other requests. The text is captured by value because the
    // caller's string may be gone by then.
    core_->worker.Post([text] {
        MainThreadInbox::Post([text] {
            // The hook is copied under the lock and called outside it, so a hook that calls
            // SetToastHook does not deadlock on the mutex.
            ToastHook hook;
            {
                std::lock_guard lock(Toast().mutex);
                hook = Toast().hook;
            }
            if (hook) {
                hook(text);
            } else {
                log::Info(kToastLog + text);
            }
        });
    });
}

void DesktopAdBridge::moreGame() { log::Info(kMoreGamesLog); }

std::string DesktopAdBridge::getPlatform() { return kPlatformName; }

bool DesktopAdBridge::IsShowing(const std::string& placement) const { return core_->Showing(placement); }

}  // namespace sf::adbridge
