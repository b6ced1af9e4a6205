/*
 * Lets the user pick a crystal's resource from a list and place that crystal on the map. The
 * chosen row drives everything: it selects the picture drawn in the list, the picture of the
 * cursor and the resource given to PlaceCrystal. CanApply and Apply make the same call but for its
 * last argument, so the test and the edit follow one rule.
 */
#include "Terramaker/Tasks/Object/CTaskAddCrystal.h"

#include "Base/CKelmoraID.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Terramaker/Tasks/Object/ListRows.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include <algorithm>
#include <memory>

namespace terramaker
{
namespace
{
struct CrystalRow
{
  const LResourceType* resource;
  const char* text;
};

// The order here is the order shown in the list, and a row's index is the link between its text,
// picture and resource.
const CrystalRow kCrystalRows[CTaskAddCrystal::kRows] = {{&LResourceType::L_RED, "X002TA0003"},
                                                         {&LResourceType::L_WHITE, "X002TA0004"},
                                                         {&LResourceType::L_ORANGE, "X002TA0006"},
                                                         {&LResourceType::L_YELLOW, "X002TA0005"},
                                                         {&LResourceType::L_GOLD, "X002TA0007"}};
// The square shown again around a new crystal: two cells beyond its cell.
constexpr int kCrystalSpread = 2;
}

CTaskAddCrystal::CTaskAddCrystal(CObjectInterf& view)
    : CTaskObjListed(view, "DLG_EXCEPTIONAL", "LBOX_EXCEPT", RememberedRow(), false)
{
  ShowRows(kRows);
}

int& CTaskAddCrystal::RememberedRow()
{
  // The static outlives the tool, and the reference lets a row written through it remain for the
  // next one.
  static int row = 0;
  return row;
}

const LResourceType& CTaskAddCrystal::RowResource(int row)
{
  // Clamped because an index outside the list would read past the table: -1 gives the first row.
  return *kCrystalRows[std::clamp(row, 0, kRows - 1)].resource;
}

void CTaskAddCrystal::DrawRow(IDisplay* display, const RECT& rect, int index, bool selected)
{
  if (index < 0 || index >= kRows)
  {
    return;
  }
  int imageWidth = 0;
  if (std::unique_ptr<ITransImage> image = LoadObjectPicture(CrystalImage(RowResource(index)).c_str()))
  {
    image->Draw(display, POINT{rect.left + 1, rect.top + 1}, &rect);
    imageWidth = image->GetWidth();
  }
  // A picture 20 wide in a row starting at 0 puts the text at 26; when no picture loads, the width
  // stays 0 and the text starts at 6.
  const RECT text{rect.left + 1 + imageWidth + 5, rect.top + 1, rect.right, rect.bottom};
  DrawRowText(display, text, InterfText(CKelmoraID(kCrystalRows[index].text)), NearestRowColour(0xFFFFFF),
              false);
  if (selected)
  {
    // The rows lie on black: the chosen one is framed in the text's white.
    FrameRow(display, rect, NearestRowColour(0xFFFFFF));
  }
}

void CTaskAddCrystal::OnRow(int index)
{
  BuildCursors(CrystalImage(RowResource(index)).c_str());
}

bool CTaskAddCrystal::CanApply(const MapPosition& cell)
{
  // The final 0 asks whether the crystal could be placed; Apply passes 1 to place it.
  return PlaceCrystal(GetObjectMap(), RowResource(GetRow()), cell, 0);
}

bool CTaskAddCrystal::Apply(const MapPosition& cell)
{
  if (!PlaceCrystal(GetObjectMap(), RowResource(GetRow()), cell, 1))
  {
    return false;
  }
  const CKelmoraPlan* plan = GetKelmoraPlan(GetObjectMap());
  // The plan is asked for the crystal after the edit, so tiles and objects are shown again only
  // where one now stands; the redraw below happens in either case.
  if (plan != nullptr && plan->FindObjectAt(cell, CKelCrystal::kIdType) != nullptr)
  {
    const int side = plan->GetSide();
    // The far edges are exclusive and the square is cut at the map's border: a crystal at (1, 10)
    // on a side of 48 gives x 0 to 4 and y 8 to 13, which is columns 0 to 3 and rows 8 to 12.
    ShowTiles(GetObjectMap(),
              MapRect{std::max(cell.x - kCrystalSpread, 0), std::max(cell.y - kCrystalSpread, 0),
                      std::min(cell.x + 1 + kCrystalSpread, side),
                      std::min(cell.y + 1 + kCrystalSpread, side)});
    ShowObjectsAt(GetObjectMap(), cell);
  }
  RedrawAll();
  return true;
}
}
