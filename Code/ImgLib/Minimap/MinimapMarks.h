#pragma once

class CFortification;
class CKelCrystal;
class CKelStack;
class IKelmoraObjectMap;

// The minimap's marks, by index 0..18: capitals 0-3 and villages 5-8 by
// their owner's race (human, dwarf, heretic, any other), 4 a city without
// owner; stacks 10-13 by race, 9 without owner; crystals 14-18 by resource.

// The image name of a mark index 0..18; null outside.
const char* MinimapMarkImage(int index);
int FortificationMark(const CFortification& fortification, const IKelmoraObjectMap* objectMap);
int StackMark(const CKelStack& stack, const IKelmoraObjectMap* objectMap);
int CrystalMark(const CKelCrystal& crystal);
