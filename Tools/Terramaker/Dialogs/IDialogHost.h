#pragma once

#include "Base/CKelmoraID.h"

#include <string>

class IKelmoraObjectMap;
class LRaceCategory;

namespace terramaker
{
// What a property dialog needs of the editor that opened it: the scenario
// being edited, the modified mark, the map's redraw and the dialog's end.
// The properties tool (a map object's dialog) and the scenario panel (the
// scenario-wide dialogs) each give one; the scene programs give their own.
class IDialogHost
{
public:
  virtual ~IDialogHost() = default;
  // The object map of the scenario being edited.
  virtual IKelmoraObjectMap* GetObjectMap() = 0;
  // Marks the scenario modified.
  virtual void SetModified() = 0;
  // Shows the object again on the map (with the cells around it) and
  // redraws every map display; an invalid id redraws the displays only.
  virtual void ShowObject(const CKelmoraID& objectId) = 0;
  // Hides the dialog and deletes it once the member that asked returns
  // (the dialog calls this from its own button handlers).
  virtual void CloseDialog() = 0;
  // Shows the encyclopedia page of the object or type while the right
  // button is held (flags 1 for spells, 0 else); nothing by default.
  virtual void ShowEncyclopedia(const CKelmoraID& objectId, int flags)
  {
    (void)objectId;
    (void)flags;
  }
  // The race chosen in the add-player list, told before the list closes
  // (the add-player tool then places that race's capital); nothing by
  // default.
  virtual void ChoosePlayerRace(const LRaceCategory& race) { (void)race; }
  // Whether another scenario of the editor has the name already (the
  // scenario lists would show two of one name); false by default.
  virtual bool IsNameOfAnotherScenario(const std::string& name) const
  {
    (void)name;
    return false;
  }
};
}
