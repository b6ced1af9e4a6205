#pragma once

#include <cstdint>

// The shared random generator of the rules and the computer players: a
// shift-register generator over a table of 250 16-bit words. Its whole state
// (index and table) goes into saved games. Every access takes one re-entrant
// lock, so the main thread and the server thread may both draw.

constexpr int kRandomTableSize = 250;

void GetRandomState(int* index, uint32_t* table);
// The index is reduced into 0..249 (a negative one too).
void SetRandomState(int index, const uint32_t* table);
// Keeps the table and sets the index to seed modulo 250.
void SeedRandom(unsigned seed);
// A uniform number in 0..n-1; 0 for n <= 0. Ranges above 65535 are cut to it.
int Random(int n);

// The plain source of the display side: unlocked, never saved, and the same
// on every machine. 0 for n = 0, else a number in 0..n-1.
unsigned RandomCrt(unsigned n);
void SeedRandomCrt(unsigned seed);
