#pragma once
// The level's grenade throw: the grenade the factory has just placed leaves along its forward
// with its launch force as an impulse and tumbles with its spin.
namespace sf::fps {
class Grenade;
}

void AddFoeceToGrenade(sf::fps::Grenade& grenade);
