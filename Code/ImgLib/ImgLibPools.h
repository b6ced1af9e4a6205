#pragma once

#include "Base/Containers/SmartPtr.h"

class CMemPool;

// The nine memory pools of the image library, made at program start and
// released at exit. Users copy a pool's pointer into the objects that
// allocate from it, so a pool lives while any of them does.
namespace ImgLibPools
{
constexpr int kCount = 9;

// The pools by number (1 to 9) and their users.
enum Pool : int
{
  kStartup = 1,    // the application's start-up images and a menu video
  kIsoImages = 2,  // the map's iso images, a start-up loader
  kIsoObjects = 3, // the iso image objects (32-byte blocks)
  kTerrain = 4,    // the tile database
  kBattle = 5,     // unit and battle images
  kInterface = 6,  // start-up images, icons and symbols
  kSpare = 7,      // unused
  kSounds = 8,     // the game's sound-effect players
  kCapital = 9,    // the capital screen loaders
};

// Makes the pools that are not made yet and announces them to the
// process's services when it made one; a call that finds them all made
// only reads them, and may come from any thread while another reads them.
void Create();
// Releases the pointers in the reverse order of making.
void Release();
// The pool of the number; null before Create, after Release or for a number
// outside 1 to 9.
SmartPtr<CMemPool> Get(int number);
}
