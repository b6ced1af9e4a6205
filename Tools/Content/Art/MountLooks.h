#pragma once

#include "Content/Art/PngFiles.h"

#include <string>

// What the dead ride: a living mount of the art drawn as black smoke or as
// bare bones, before its rider is set in the saddle.
struct SMountLook
{
  enum class EKind
  {
    kLiving,
    // Black smoke, its legs and tail fraying into wisps towards the ground.
    kSmoke,
    // Bleached bone, its ribs bare across the barrel.
    kBones
  };
  EKind kind = EKind::kLiving;
  // Where the barrel lies, in hundredths of the mount's picture: its left
  // and top edges, its width and its height.
  int ribsX = 0;
  int ribsY = 0;
  int ribsWidth = 0;
  int ribsHeight = 0;
};

// "smoke", or "bones=<x>:<y>:<width>:<height>" with the barrel's place
// (each from 1 to 100); false for another word or a place out of range.
bool ParseMountLook(const std::string& word, SMountLook& look);

// The mount as the look draws it.
SRgbaPicture LookedMount(const SRgbaPicture& mount, const SMountLook& look);
