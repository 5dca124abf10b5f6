// One entry point per family of generated content; main() runs them all.
#pragma once

#include "ContentWriter.h"

namespace contentgen {

void GenerateAvatars(ContentWriter& out);
void GenerateFlags(ContentWriter& out);
void GenerateMedals(ContentWriter& out);
void GenerateUiPictures(ContentWriter& out);
void GenerateMenuPictures(ContentWriter& out);
void GenerateHudPictures(ContentWriter& out);
void GenerateWeaponPictures(ContentWriter& out);
void GenerateParticles(ContentWriter& out);
void GenerateTextures(ContentWriter& out);
void GenerateMusic(ContentWriter& out);
void GenerateEffects(ContentWriter& out);
void GeneratePromotionPictures(ContentWriter& out);

}  // namespace contentgen
