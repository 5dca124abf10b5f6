/*
 * Turns on-screen controls, keyboard, mouse and gamepad into moves, looks and activities on the
 * player's event hub. On-screen controls put their answers into static tables shared by all
 * instances; button queries ask those first and turn to the desktop side only while no finger is
 * down, while axis queries use one side or the other. OnEnable finds the hub that Update relies
 * on. Each Update writes move and look and then lets ReadButtons start or stop activities, unless
 * the player is dead.
 */
#include "platform/fps/MobileInput.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/Gamepad.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/GlobalPause.h"
#include "platform/fps/KeyBindings.h"
#include "platform/fps/PadButtons.h"
#include "platform/fps/PlayerEventHandler.h"

namespace sf::fps {
namespace {

constexpr int kLeftMouse = 0;
constexpr int kRightMouse = 1;

// These names seed the three shared tables and each component's buttonNames. A name missing from a
// table cannot be given an on-screen answer.
const std::vector<std::string>& DefaultButtonNames() {
    static const std::vector<std::string> names = {
        buttons::kAttack, buttons::kSetNextWeapon, buttons::kSetPrevWeapon, buttons::kClearWeapon,
        buttons::kZoom,   buttons::kReload,        buttons::kJump,          buttons::kCrouch,
        buttons::kRun,    buttons::kInteract,      buttons::kAccept1,       buttons::kAccept2,
        buttons::kPause,  buttons::kMenu};
    return names;
}

// The keyboard and mouse side of a button, asked only while no finger is down.
enum class Edge { Held, Down, Up };

bool Key(std::string_view key, Edge edge) {
    switch (edge) {
        case Edge::Held: return Input::GetKey(key);
        case Edge::Down: return Input::GetKeyDown(key);
        case Edge::Up: return Input::GetKeyUp(key);
    }
    return false;
}

bool Mouse(int button, Edge edge) {
    switch (edge) {
        case Edge::Held: return Input::GetMouseButton(button);
        case Edge::Down: return Input::GetMouseButtonDown(button);
        case Edge::Up: return Input::GetMouseButtonUp(button);
    }
    return false;
}

bool Bound(const char* action, Edge edge) { return Key(KeyBindings::KeyOf(action), edge); }

bool Pad(std::string_view button, Edge edge) {
    switch (edge) {
        case Edge::Held: return Gamepad::GetButton(button);
        case Edge::Down: return Gamepad::GetButtonDown(button);
        case Edge::Up: return Gamepad::GetButtonUp(button);
    }
    return false;
}

// The controller's side of a button (PadButtons); firing and zooming only while the game runs.
bool PadButton(const std::string& name, Edge edge) {
    if (!Gamepad::Connected()) return false;
    const bool forGame = !GlobalPause::IsPaused() && Time::timeScale() > 0.0f;
    if ((name == buttons::kAttack || name == buttons::kZoom) && !forGame) return false;
    // The loop goes on past a control that does not match the edge, so several controls can stand
    // for one button.
    for (const fps::PadButton& b : PadButtons())
        if (b.button == name && Pad(b.control, edge)) return true;
    return false;
}

bool DesktopButton(const std::string& name, Edge edge) {
    // The controller is asked before the pointer rules below, so it can still fire and zoom while
    // the mouse is freed.
    if (PadButton(name, edge)) return true;
    // While the game is paused the mouse is the interface's: a click on a pause screen's button
    // must not also fire or aim once the game runs again.
    const bool mouseForGame = MobileInput::MouseDrivesGame() && !GlobalPause::IsPaused() && Time::timeScale() > 0.0f;
    if (name == buttons::kAttack) return mouseForGame && Mouse(kLeftMouse, edge);
    if (name == buttons::kZoom) return mouseForGame && Mouse(kRightMouse, edge);
    if (name == buttons::kPause) return Key(keys::kEscape, edge);
    if (name == buttons::kAccept1) return Key(keys::kReturn, edge);
    const float wheel = Input::mouseScrollDelta().y;
    // The wheel has no held or released state, so it counts only as a press: a positive delta
    // picks the next weapon, a negative one the previous.
    if (name == buttons::kSetNextWeapon) return Bound(buttons::kSetNextWeapon, edge) || (edge == Edge::Down && wheel > 0.0f);
    if (name == buttons::kSetPrevWeapon) return Bound(buttons::kSetPrevWeapon, edge) || (edge == Edge::Down && wheel < 0.0f);
    // Catches the other rebindable buttons, such as jump and reload. The weapon buttons must be
    // handled above, or this line would answer for them without the wheel.
    if (!KeyBindings::KeyOf(name).empty()) return Bound(name.c_str(), edge);
    return false;
}

float DesktopAxis(const std::string& name, float mouseLookScale, float padLookSpeed) {
    // Opposite keys held together cancel to 0. The stick is added afterwards and the sum clamped,
    // so a full key plus 0.5 of stick still reads 1.
    auto pair = [](const char* minus, const char* plus) {
        return (Bound(plus, Edge::Held) ? 1.0f : 0.0f) - (Bound(minus, Edge::Held) ? 1.0f : 0.0f);
    };
    // A stick gives a turning rate, so it is scaled by the frame time; the mouse delta is already
    // a distance moved and is not. At full stick, a speed of 100 and a frame of 0.02 s, the turn
    // is 2.
    const Vector2 walk = Gamepad::LeftStick(), turn = Gamepad::RightStick() * padLookSpeed * Time::deltaTime();
    if (name == axes::kHorizontal) return std::clamp(pair(moves::kLeft, moves::kRight) + walk.x, -1.0f, 1.0f);
    if (name == axes::kVertical) return std::clamp(pair(moves::kBack, moves::kForward) + walk.y, -1.0f, 1.0f);
    // A freed pointer is the display's; the controller still turns.
    const float mouse = MobileInput::MouseDrivesGame() ? mouseLookScale : 0.0f;
    if (name == axes::kMouseX) return Input::mouseDelta().x * mouse + turn.x;
    if (name == axes::kMouseY) return Input::mouseDelta().y * mouse + turn.y;
    return 0.0f;
}

bool IsMoveAxis(const std::string& name) { return name == axes::kHorizontal || name == axes::kVertical; }

}  // namespace

MobileInput::MobileInput() : buttonNames(DefaultButtonNames()) {}

// Built with the default keys on the first call, so controls can append answers before any
// MobileInput has woken.
ButtonTable& MobileInput::HeldButtons() {
    static ButtonTable table = [] {
        ButtonTable t;
        for (const auto& n : DefaultButtonNames()) t.AddKey(n);
        return t;
    }();
    return table;
}

ButtonTable& MobileInput::DownButtons() {
    static ButtonTable table = [] {
        ButtonTable t;
        for (const auto& n : DefaultButtonNames()) t.AddKey(n);
        return t;
    }();
    return table;
}

ButtonTable& MobileInput::UpButtons() {
    static ButtonTable table = [] {
        ButtonTable t;
        for (const auto& n : DefaultButtonNames()) t.AddKey(n);
        return t;
    }();
    return table;
}

AxisChain& MobileInput::MoveAxes() {
    static AxisChain chain;
    return chain;
}

AxisChain& MobileInput::LookAxes() {
    static AxisChain chain;
    return chain;
}

namespace {
bool g_mouseDrivesGame = true;
}  // namespace

void MobileInput::SetMouseDrivesGame(bool drives) { g_mouseDrivesGame = drives; }
bool MobileInput::MouseDrivesGame() { return g_mouseDrivesGame; }

void MobileInput::ResetTables() {
    g_mouseDrivesGame = true;
    for (ButtonTable* t : {&HeldButtons(), &DownButtons(), &UpButtons()}) {
        // Keys added by a component's Awake survive this, since only the answers are dropped.
        t->ClearAnswers();
        for (const auto& n : DefaultButtonNames()) t->AddKey(n);
    }
    MoveAxes().Clear();
    LookAxes().Clear();
}

void MobileInput::Load(const Fields& f) {
    f.Get("buttonNames", buttonNames);
    f.Get("mouseLookScale", mouseLookScale);
    f.Get("padLookSpeed", padLookSpeed);
}

void MobileInput::Awake() {
    // Append refuses unknown names, so custom buttons need their keys before a control registers.
    // Adding a key that exists leaves its chain alone, so a second MobileInput does not wipe
    // answers already there.
    for (const auto& n : buttonNames)
        for (ButtonTable* t : {&HeldButtons(), &DownButtons(), &UpButtons()}) t->AddKey(n);
}

void MobileInput::OnEnable() {
    hub_ = &PlayerEventHandler::Of(*gameObject());
    OnInputEnabled();
    onInputEnabled.Call(*this);
}

void MobileInput::OnDisable() {
    OnInputDisabled();
    onInputDisabled.Call(*this);
    // Update no longer runs after this, so the last move and look would otherwise stay on the hub.
    if (hub_) {
        hub_->InputMove.Set(Vector2(0, 0));
        hub_->InputLook.Set(Vector2(0, 0));
    }
}

PlayerEventHandler& MobileInput::Player() const { return PlayerEventHandler::Of(*gameObject()); }

bool MobileInput::FingersDown() {
    if (Input::touchCount() > 0) return true;
    // Touches that reach the interface without the window (the automation, the bot) count too.
    const auto* events = Engine::Get().FindSystem<EventSystem>();
    // Without an event system only the window's touches count.
    return events && events->TouchCount() > 0;
}

bool MobileInput::GetButton(const std::string& name) const {
    // The hold flag is true for this query and false for the two edge queries, so one callback can
    // tell them apart. The table is asked even with no finger down.
    return HeldButtons().Ask(name, true) || (!FingersDown() && DesktopButton(name, Edge::Held));
}

bool MobileInput::GetButtonDown(const std::string& name) const {
    return DownButtons().Ask(name, false) || (!FingersDown() && DesktopButton(name, Edge::Down));
}

bool MobileInput::GetButtonUp(const std::string& name) const {
    return UpButtons().Ask(name, false) || (!FingersDown() && DesktopButton(name, Edge::Up));
}

float MobileInput::GetAxis(const std::string& name) const {
    // The two sides are never added together: with a finger down, a held walk key is ignored. A
    // name that is not a move axis goes to the look chain.
    if (!FingersDown()) return DesktopAxis(name, mouseLookScale, padLookSpeed);
    return IsMoveAxis(name) ? MoveAxes().Read(name) : LookAxes().Read(name);
}

void MobileInput::SetLookSensitivity(float x, float y) {
    if (auto* body = GetComponent<FirstPersonController>()) body->SetSensitivity(x, y);
}

void MobileInput::Update() {
    PlayerEventHandler& hub = *hub_;
    // Returning here also skips ReadButtons, so activities are neither started nor stopped from
    // input while the player is dead.
    if (hub.Dead.Get()) {
        hub.InputMove.Set(Vector2(0, 0));
        hub.InputLook.Set(Vector2(0, 0));
        return;
    }
    hub.InputMove.Set(Vector2(GetAxis(axes::kHorizontal), GetAxis(axes::kVertical)));
    Vector2 look(GetAxis(axes::kMouseX), GetAxis(axes::kMouseY));
    // Runs before the look is stored, so a listener that takes it by reference can change what the
    // hub receives.
    onShapeLook.Call(*this, look);
    hub.InputLook.Set(look);
    ReadButtons(hub);
}

void MobileInput::ReadButtons(PlayerEventHandler& hub) const {
    // A touch is held only from the update after it went down, so "went down" counts as held.
    Hold(GetButton(buttons::kAttack) || GetButtonDown(buttons::kAttack), hub.Attack);
    Hold(GetButton(buttons::kRun) || GetButtonDown(buttons::kRun), hub.Run);
    Hold(GetButton(buttons::kInteract) || GetButtonDown(buttons::kInteract), hub.Interact);
    // From here on only the press counts, so keeping a button down does not repeat the try.
    if (GetButtonDown(buttons::kReload)) hub.Reload.TryStart();
    if (GetButtonDown(buttons::kJump)) hub.Jump.TryStart();
    if (GetButtonDown(buttons::kCrouch)) Toggle(hub.Crouch);
    if (GetButtonDown(buttons::kZoom)) Toggle(hub.Zoom);
    if (GetButtonDown(buttons::kSetNextWeapon)) hub.SetNextWeapon.Try();
    if (GetButtonDown(buttons::kSetPrevWeapon)) hub.SetPrevWeapon.Try();
    if (GetButtonDown(buttons::kClearWeapon)) hub.ClearWeapon.Try();
    // Grenade throwing is not among the default button names, so it skips GetButtonDown and has to
    // repeat the finger check itself.
    if (!FingersDown() && (Key(KeyBindings::KeyOf(moves::kGrenade), Edge::Down) || Pad("dpdown", Edge::Down)))
        hub.ThrowGrenade.Try();
}

// Keeps trying while wanted, so an activity blocked for a while (or waiting for a weapon to
// come out) starts as soon as it may.
void MobileInput::Hold(bool wanted, Activity& activity) {
    if (wanted && !activity.Active()) activity.TryStart();
    // A stop that is refused is tried again on the next update, as long as the button stays
    // released.
    if (!wanted && activity.Active()) activity.TryStop();
}

void MobileInput::Toggle(Activity& activity) {
    // Asks the activity itself instead of keeping a flag, so the toggle stays right when something
    // else has started or stopped it.
    if (activity.Active())
        activity.TryStop();
    else
        activity.TryStart();
}

}  // namespace sf::fps
