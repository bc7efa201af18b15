#pragma once

// Puts `count` endlessly running tweens, each on a new object of the current run's active scene:
// local moves, per-axis moves, scales and spins with mixed eases and durations, as a busy screen
// has them. They stay until their objects are destroyed (each is linked to its object).
void AddTweenLoad(int count);
