#pragma once

#include "Base/Strings/ky_string.h"

// The file a player's save request is written to. The folder part of the
// requested name is dropped; ".sge" (any case) stays and is saved silently,
// any other extension or none becomes ".sg" and the save is answered.
struct SaveGameName
{
  ky_string fileName; // name and extension, no folder
  ky_string bareName; // without folder and extension, for the answer
  bool answered = false;
};

// False for a name that is empty once its folder part is dropped, holds a
// control character, or makes a path longer than maxPath characters in the
// folder.
bool MakeSaveGameName(const char* requested, const char* folder, int maxPath, SaveGameName* out);
