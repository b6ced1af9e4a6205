#pragma once

#include "ImgLib/Images/CIsoLayer.h"

class IDBenvironment;

// The 32 layers of the strategic map, numbered by the table "IIsoLay.dbf"
// (fields ID and NUM; a layer's number is twice its NUM).
struct LIsoLayer
{
  static CIsoLayer FOG, FOG_BORDER, TREES, MOUNTAINS, ROADS, CAPITALS, VILLAGES, FLAGS, SHIELDS, STACKS,
      STACKS_SHADOW, LANDMARKS, LMARK_GROUND, SITES, BAGS, TOMBS, RUINS, RODS, CRYSTALS, SYM_OBJECTIVE,
      SYM_INVISIBLE, SYM_SHADOW, STACK_DEATH, SPELL_EFFECT, SYM_STACK_BATTLE, SMOOTH_SCROLLING, SPELLS_TOP,
      SPELLS_GROUND, SYM_STACK_SEL, SYM_MOVE_PATH, SYM_STACK_HIGHLITE, GRID;
  static constexpr int kCount = 32;

  // Reads the table from the folder; an unknown or repeated layer, a NUM
  // below 1 or used twice, or a layer the table leaves out throws
  // KyDbException. The numbers and the used NUM values stay for the whole
  // program, so a second load finds every layer a duplicate.
  static void Load(const char* folder, IDBenvironment* environment);
  // The layer of the name (exact, upper case), or null.
  static CIsoLayer* Find(const char* name);
  // Every layer by index 0..31 (alphabetical order of the names).
  static CIsoLayer* At(int index);
  // Back to the program's start: every number 0, no NUM used.
  static void Reset();
};
