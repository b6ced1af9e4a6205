/*
 * Fetches marker pictures, draws them over a group's places and turns a face picture into a drag
 * cursor, with no state kept between calls.
 */
#include "Terramaker/Dialogs/Units/EditorGroupMarks.h"

#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Utils/InterfUtils.h"

#include <memory>

namespace terramaker
{
namespace
{
constexpr int kGroupMarkShift = 3;
}

ITransImage* MakeGroupMarker(const char* name)
{
  return GetInterfImage(name);
}

void DrawGroupMarker(IDisplay* display, ITransImage* image, const RECT& rect)
{
  if (display == nullptr || image == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  const RECT clip{0, 0, size->width, size->height};
  // Across a rectangle from 10 to 60, a picture 20 wide starts at 10 + 25 - 10 + 3 = 28. The clip
  // is the whole display, so a larger picture runs over the rectangle's edges.
  image->Draw(display,
              POINT{rect.left + (rect.right - rect.left) / 2 - image->GetWidth() / 2 + kGroupMarkShift,
                    rect.top + (rect.bottom - rect.top) / 2 - image->GetHeight() / 2},
              &clip);
}

CInterfCursor* MakeSymbolCursorWithFace(int index, ITransImage* face)
{
  // Taking the face first frees it on the null return too; release hands it on once the cursor
  // exists.
  std::unique_ptr<ITransImage> owned(face);
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  CInterfCursor* cursor = symbols && owned ? symbols->CreateCursor(index) : nullptr;
  if (cursor == nullptr)
    return nullptr;
  const POINT hotSpot{owned->GetWidth() / 2, owned->GetHeight() / 2};
  cursor->SetImage(0, owned.release(), hotSpot, nullptr);
  return cursor;
}
}
