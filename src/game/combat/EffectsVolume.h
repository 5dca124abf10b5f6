#pragma once
// The sound-effects volume every sound source of the level follows: 1.0 when the archived sound
// switch is on, else 0.0 (read from the archive when the scene has no audio manager awake).
float EffectsVolume();
