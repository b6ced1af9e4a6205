/*
 * Makes cursors through a maker function that can be replaced at run time, with a plain filled
 * square as the fallback.
 */
#include "Interface/Utils/SymbolCursor.h"

#include "Engine/Images/CImageFill.h"
#include "Interface/Overlays/CInterfCursor.h"

namespace
{
SymbolCursorMaker& Maker()
{
  static SymbolCursorMaker maker = nullptr;
  return maker;
}
}

void SetSymbolCursorMaker(SymbolCursorMaker maker)
{
  // Null removes the maker, and later cursors are the square.
  Maker() = maker;
}

CInterfCursor* CreateSymbolCursor(std::int32_t index)
{
  if (Maker())
    if (CInterfCursor* cursor = Maker()(index))
      return cursor;
  auto* cursor = new CInterfCursor;
  cursor->SetImage(5, new CImageFill(32, 32, 255), POINT{0, 0}, nullptr);
  return cursor;
}
