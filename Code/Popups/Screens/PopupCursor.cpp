/*
 * Looks for a cursor through the base class's search and, if that finds none, sets symbol 0 as the
 * interface's own.
 */
#include "Popups/Screens/PopupCursor.h"

#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/CInterface.h"

CInterfCursor* FindOwnOrArrowCursor(CInterface& interface, const POINT& point)
{
  CInterfCursor* cursor = nullptr;
  // The qualified call bypasses overrides: CKelPopupInterf::FindCursor calls this function, so a
  // virtual call would recurse without end.
  interface.CInterface::FindCursor(&cursor, point);
  if (cursor != nullptr)
  {
    return cursor;
  }
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (symbols)
  {
    interface.SetCursor(symbols->CreateCursor(0));
  }
  return interface.GetCursor();
}
