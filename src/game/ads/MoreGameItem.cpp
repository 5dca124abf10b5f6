/*
 * Looks up its child widgets on Awake, fills them from a promotion record, and keeps that record
 * for the install click.
 */
#include "game/ads/MoreGameItem.h"

#include "game/ads/StorePage.h"
#include "game/foundation/GameUtility.h"
#include "game/menus/MenuButtons.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void MoreGameItem::Awake() {
    icon_ = GameUtility::FindDeepChild<sf::Image>(transform(), kIcon);
    name_ = GameUtility::FindDeepChild<sf::Text>(transform(), kName);
    menus::OnClick(menus::FindButton(transform(), kInstall), this, "MoreGameItem.Install", [this] { OnInstall(); });
}

void MoreGameItem::SetInfo(const CommonPromotionGameInfo& info) {
    // OnInstall reads the package id from this copy at click time, so a reused row opens its
    // current game.
    info_ = info;
    if (sf::Image* icon = icon_.Get()) icon->SetSprite(info.gameIconTexture);
    if (sf::Text* name = name_.Get()) name->SetText(info.gameName);
}

void MoreGameItem::OnInstall() { store_page::Open(info_.gamePackageId); }
