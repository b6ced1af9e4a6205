/*
 * Lets the user pick a landmark type from a list and place it on the map. Each new tool refills
 * the shared entry list from the loaded landmark table; a chosen row then sets the type and
 * footprint, rebuilds the cursors and draws the preview. Mouse handling comes from the base, which
 * asks CanApply before it calls Apply, and both go through the same placing function.
 */
#include "Terramaker/Tasks/Object/CTaskAddLandmark.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ImageStore.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Tasks/Object/ListRows.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace terramaker
{
namespace
{
constexpr int kLandmarkInset = 5;
// The room of the size column at the row's right.
constexpr int kLandmarkSizeWidth = 32;

void RebuildLandmarkEntries()
{
  // The list is static and shared, so a rebuild invalidates references to its entries. It is
  // emptied first: without a loaded table no rows remain from an earlier tool.
  std::vector<CTaskAddLandmark::Entry>& entries = CTaskAddLandmark::Entries();
  entries.clear();
  const TGlobalTable* table = LoadedTable(&CGlobalData::GetLandmarks);
  if (table == nullptr)
  {
    return;
  }
  for (const auto& [id, record] : *table)
  {
    // A record of another type, or a null one, fails the cast and gets no row.
    if (const auto* landmark = dynamic_cast<const TLandmark*>(record))
    {
      entries.push_back({id, landmark->GetName() != nullptr ? landmark->GetName() : "", landmark->GetCX(),
                         landmark->GetCY()});
    }
  }
}
}

CTaskAddLandmark::CTaskAddLandmark(CObjectInterf& view)
    : CTaskObjListed(view, "DLG_LANDMARK", "LBOX_LANDMARK", RememberedRow(), true)
{
  // The entries must be filled before their count is passed on. ShowRows runs here and not in the
  // base constructor, where virtual calls would not yet reach this class's overrides.
  RebuildLandmarkEntries();
  ShowRows(static_cast<int>(Entries().size()));
}

std::vector<CTaskAddLandmark::Entry>& CTaskAddLandmark::Entries()
{
  static std::vector<Entry> entries;
  return entries;
}

int& CTaskAddLandmark::RememberedRow()
{
  static int row = 0;
  return row;
}

void CTaskAddLandmark::DrawRow(IDisplay* display, const RECT& rect, int index, bool selected)
{
  if (index < 0 || index >= static_cast<int>(Entries().size()))
  {
    return;
  }
  const Entry& entry = Entries()[static_cast<std::size_t>(index)];
  FillRow(display, rect, NearestRowColour(0));
  const std::uint8_t white = NearestRowColour(0xFFFFFF);
  if (selected)
  {
    // The rows lie on black: the chosen one is framed in the text's white.
    FrameRow(display, rect, white);
  }
  // The name on the row's whole height, shortened where it is longer than
  // its room; the size in its own column.
  char size[32];
  std::snprintf(size, sizeof size, "%d*%d", entry.width, entry.height);
  // In a row from 0 to 200 the size column starts at 200 - 5 - 32 = 163 and ends at 195, while the
  // name runs from 5 to 158.
  const int sizeLeft = rect.right - kLandmarkInset - kLandmarkSizeWidth;
  DrawRowText(display, RECT{rect.left + kLandmarkInset, rect.top, sizeLeft - kLandmarkInset, rect.bottom},
              entry.name.c_str(), white, true);
  DrawRowText(display, RECT{sizeLeft, rect.top, rect.right - kLandmarkInset, rect.bottom}, size, white, true);
}

void CTaskAddLandmark::OnRow(int index)
{
  if (index < 0 || index >= static_cast<int>(Entries().size()))
  {
    return;
  }
  const Entry& entry = Entries()[static_cast<std::size_t>(index)];
  // Type and footprint are set before the preview is tried, so a missing preview control or
  // picture does not keep the chosen landmark from being placed.
  m_type = entry.type;
  m_width = entry.width;
  m_height = entry.height;
  const std::string image = LandmarkImage(m_type);
  BuildCursors(image.c_str());
  CDialogInterf* panel = GetView().GetPanelDialog();
  auto* picture = FindControlAs<CPictureInterf>(panel, "IMG_LM");
  SmartPtr<KelmoraIso> iso = KelmoraIso::Get();
  ImageStore* store = iso ? iso->GetImageStore() : nullptr;
  if (picture == nullptr || store == nullptr)
  {
    return;
  }
  CImageProxy proxy = store->GetImage(image.c_str());
  if (proxy.IsEmpty())
  {
    return;
  }
  // The landmark itself (its picture less the holes around it) whole in the
  // middle of the preview: one larger than the preview is shrunk to fit.
  const RECT& area = picture->GetRect();
  const RECT body = FitPicture(*picture, new CImageRleProxy(proxy));
  // FitPicture answers relative to the control, so the control's corner is added: an area starting
  // at 100 and a body at 10 give 110.
  m_previewBody =
      RECT{area.left + body.left, area.top + body.top, area.left + body.right, area.top + body.bottom};
  picture->Invalidate();
}

bool CTaskAddLandmark::CanApply(const MapPosition& cell)
{
  // The last argument 0 only tries the placement; Apply passes 1 to carry it out.
  return PlaceLandmark(GetObjectMap(), m_type, cell, 0);
}

bool CTaskAddLandmark::Apply(const MapPosition& cell)
{
  if (!PlaceLandmark(GetObjectMap(), m_type, cell, 1))
  {
    return false;
  }
  ShowObjectsAt(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
