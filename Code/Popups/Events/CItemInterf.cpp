/*
 * Shows a picked-up item by looking up its type for the name and stacking its icon layers into one
 * picture. The handler is passed as kept, so the base class calls it at each confirmation and does
 * not close the popup itself.
 */
#include "Popups/Events/CItemInterf.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Screens/PopupControls.h"

namespace
{
constexpr const char* kDialog = "DLG_ITEM";
// No frame: the frames are cut for faces, taller and narrower than an
// icon, and one behind an icon showed as a strip above it.
constexpr int kIconFrame = 0;

// The item's icon layers as one picture.
ITransImage* ItemIcon(const CKelmoraID& itemType)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
  {
    return nullptr;
  }
  KelmoraIconImgs::ImageList layers;
  icons->GetItemIcon(layers, itemType);
  // The layers are added in the order the icon set lists them; an empty list still gives a
  // picture, just one without layers.
  auto* framed = new CBorderedImg(kIconFrame);
  for (ITransImage* layer : layers)
  {
    framed->AddLayer(layer);
  }
  return framed;
}
}

CItemInterf::CItemInterf(ITask* openingTask, CPhase* phase, const CKelmoraID& itemType, int quantity,
                         CButtonIntHandler* onConfirm)
    : CEventPopup(kDialog, openingTask, phase, onConfirm, Handler::kKept)
{
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  // A type that is not found leaves the name empty, while the quantity is still filled in.
  const IItem* item = types != nullptr ? types->Find(itemType) : nullptr;
  ky_string text(InterfText(CKelmoraID("X005TA0516")));
  ReplacePlaceholderInt(text, "%QTY%", quantity);
  ReplacePlaceholder(text, "%ITEM%", item != nullptr ? item->GetName() : "");
  SetControlText(GetDialog(), "TXT_ITEM", text.c_str(), NewEraser());
  SetControlText(GetDialog(), "TXT_TITLE", InterfText(CKelmoraID("X005TA0283")), NewEraser());
  SetControlImage(GetDialog(), "IMG_ITEM", ItemIcon(itemType), NewEraser());
  // The same type id that chose the icon becomes the subject of the page opened by a right click
  // on it.
  SetPicturePage("IMG_ITEM", itemType);
}
