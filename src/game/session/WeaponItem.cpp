/*
 * Builds a WeaponItem from one content record, starting from the struct's defaults and reading the
 * fields by key.
 */
#include "game/session/WeaponItem.h"

#include "platform/engine/Fields.h"

WeaponItem WeaponItem::FromFields(const sf::Fields& f) {
    WeaponItem wi;
    f.Get("id", wi.id);
    f.Get("owned", wi.owned);
    f.Get("isCanTryWeapon", wi.isCanTryWeapon);
    f.Get("price", wi.price);
    f.Get("isGun", wi.isGun);
    f.Get("isGrenade", wi.isGrenade);
    f.Get("grenadeBeSoldNum_Money", wi.grenadeBeSoldNum_Money);
    f.Get("bulletNum", wi.bulletNum);
    f.Get("stability", wi.stability);
    f.Get("power", wi.power);
    f.Get("whiteGunSprite", wi.whiteGunSprite);
    f.Get("icon", wi.icon);
    f.Get("type", wi.type);
    f.Get("bulletType", wi.bulletType);
    // The "name" key is the record's own name, not the display name; lookups by display name go
    // through `type`.
    f.Get("name", wi.objectName);
    return wi;
}
