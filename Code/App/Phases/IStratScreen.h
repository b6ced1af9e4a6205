#pragma once

#include "Base/CKelmoraID.h"

class CKelItem;

// What the game phase asks of the strategic map screen beyond showing it.
class IStratScreen
{
public:
  virtual ~IStratScreen() = default;
  // The first showing after the opening briefing: the view goes to the
  // player's capital.
  virtual void FirstSetUp() = 0;
  // Aims the wand or scroll the stack's leader uses.
  virtual void StartWandScrollTask(const CKelmoraID& stack, const CKelmoraID& item,
                                   const CKelItem* object) = 0;
};
