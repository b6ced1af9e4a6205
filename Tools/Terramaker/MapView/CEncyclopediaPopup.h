#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Encyclopedia/Popup/CEncPagePopup.h"

namespace terramaker
{
// The editor's encyclopedia: the game's page of a map object, a unit type,
// an item or a spell, shown while the right button is held. Unlike the
// game's it follows no changes of the scenario.
class CEncyclopediaPopup : public CEncPagePopup
{
public:
  CEncyclopediaPopup(const IEncParam& param, const IKelmoraObjectMap* map, int flags);

  // Shows the page of the subject on top (ending the one shown).
  static void Show(const IEncParam& param, const IKelmoraObjectMap* map, int flags);
  // The page of a scenario object without a viewer.
  static void ShowObject(const CKelmoraID& id, const IKelmoraObjectMap* map, int flags);
  // Takes the shown popup off the stack; it is deleted after this pass.
  static void Close() { HideShown(); }
  static CEncyclopediaPopup* GetShown();
};
}
