/*
 * Hands each fighter the blast reaches to FXEntity::onCollide, after FXBlast::onCollide has
 * dropped source, spared one and townsfolk.
 */
#include "FXElectroBlast.h"
#include "actors/Actor.h"

namespace {
const FXParticles::Look kLook{3, "mats/electroblast.png", 3, 3, 2.5f, 2, 0.5f, {0, 0, 0}, 4, 3, "sfx/explosion.wav", 0.5f};
}

FXElectroBlast::FXElectroBlast() : FXBlast(kLook) {}

void FXElectroBlast::burn(Actor* victim, Entity*) { FXEntity::onCollide(victim); }
