#pragma once
// The aimed-enemy label that names the enemy: "Rifleman (66.66667%)". It looks through the
// camera of the player's first-person camera child, taken when it is created.
#include "game/hud/NameTips.h"

class EnemyNameTips : public NameTips {
public:
    std::string LabelText(const Health& enemy, float percent) const override;

protected:
    void Awake() override;
    void FindCamera() override;
};
