/*
 * Runs the short life of a dropped weapon. Enabling it starts a timer that ends with the object
 * handed to the GameManager's pool, while a touch by the player plays the sound and raises an
 * event with the object, weapon name and index. The touch handler does not give the weapon or
 * remove the object itself; that is left to whoever listens for the event.
 */
#include "game/session/PickUpWeaponItem.h"

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Collider.h"

void PickUpWeaponItem::Load(const sf::Fields& f) {
    f.Get("weaponName", weaponName);
    f.Get("weaponIndex", weaponIndex);
    f.Get("pickUpClip", clipPath_);
}

void PickUpWeaponItem::Awake() {
    if (!audioSource) audioSource = GetComponent<sf::AudioSource>();
    if (!clipPath_.empty()) pickUpClip = sf::Resources::Load<sf::AudioClip>(clipPath_);
}

// The timer starts on enabling because a pooled object is enabled again on reuse, and each time it
// needs a fresh random wait.
void PickUpWeaponItem::OnEnable() { StartCoroutine(ReturnLater(sf::Random::Range(kLifeMin, kLifeMax))); }

sf::Routine PickUpWeaponItem::ReturnLater(float seconds) {
    co_await sf::Seconds(seconds);
    // With no manager there is no pool to return to, and the object is left as it is.
    if (GameManager* manager = GameManager::Instance.Get()) manager->SpawnPool_DesSPawn(gameObject());
}

void PickUpWeaponItem::OnTriggerEnter(sf::Collider& other) {
    if (!other.gameObject()->CompareTag(GameController::kPlayerTag)) return;
    if (pickUpClip && audioSource) audioSource->PlayOneShot(pickUpClip);
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(EventStringEnum::OnPickUpWeaponItem,
                                                                          gameObject(), weaponName, weaponIndex);
}
