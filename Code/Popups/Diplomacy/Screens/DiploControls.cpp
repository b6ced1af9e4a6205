/*
 * Supplies the diplomacy popups with portraits, icons, names and gold values, and puts a picture
 * into a dialog control. A thing is known only by its id: IsDiploItem looks at the id's type, and
 * whatever is not an item is treated as a spell. Items are looked up through the map, spells in
 * the global data. The picture functions return null when something is missing, and
 * SetDiploPicture accepts that null as its image.
 */
#include "Popups/Diplomacy/Screens/DiploControls.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Images/CImageRleProxy.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/SpellChecks.h"

#include <memory>

namespace
{
// The first picture of a list; the others are let go.
ITransImage* DiploFirstImage(KelmoraIconImgs::ImageList& list)
{
  // Starts at the second entry, because the first is handed to the caller; the rest would leak if
  // not deleted here. An empty list gives null.
  for (std::size_t n = 1; n < list.size(); ++n)
    delete list[n];
  return list.empty() ? nullptr : list.front();
}
}

bool IsDiploItem(const CKelmoraID& thing)
{
  return thing.GetType() == CKelItem::kIdType;
}

ITransImage* DiploLordPortrait(const IKelmoraObjectMap* map, const CKelmoraID& player, bool large)
{
  const CKelPlayer* found = FindObjectAs<CKelPlayer>(map, &player);
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  // A player without a race category has no portrait either, since the face is looked up by race
  // and face together.
  if (found == nullptr || found->GetRaceCategory() == nullptr || !symbols)
    return nullptr;
  const LRaceCategory& race = *found->GetRaceCategory();
  return large ? symbols->GetLordFaceLarge(race, found->GetFace())
               : symbols->GetLordFace(race, found->GetFace());
}

ITransImage* DiploThingPicture(const IKelmoraObjectMap* map, const CKelmoraID& thing)
{
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList list;
  if (!IsDiploItem(thing))
  {
    // For a spell only the first image of the list is used, while an item's images are all laid
    // over each other below.
    icons->GetSpellIcon(list, thing);
    return DiploFirstImage(list);
  }
  const CKelItem* item = FindObjectAs<CKelItem>(map, &thing);
  if (item == nullptr || item->GetItemType() == nullptr)
    return nullptr;
  icons->GetItemIcon(list, *item->GetItemType());
  // Kind 0 means no frame: the object only serves to stack the item's images into one picture, in
  // list order.
  auto* picture = new CBorderedImg(0);
  for (ITransImage* layer : list)
    picture->AddLayer(layer);
  return picture;
}

const char* DiploThingName(const IKelmoraObjectMap* map, const CKelmoraID& thing)
{
  const char* name = nullptr;
  if (IsDiploItem(thing))
  {
    // The id names one item on the map, so its type has to be found first; the name belongs to the
    // type.
    const IItem* type = GetMapItemType(map, thing);
    name = type != nullptr ? type->GetName() : nullptr;
  }
  else if (const TStrategicSpell* spell = GetGlobalSpell(thing))
    name = spell->GetName();
  return name != nullptr ? name : "";
}

int DiploThingValue(const IKelmoraObjectMap* map, const CKelmoraID& thing)
{
  const CCurrency* value = nullptr;
  if (IsDiploItem(thing))
  {
    const IItem* type = GetMapItemType(map, thing);
    value = type != nullptr ? type->GetValue() : nullptr;
  }
  else if (const TStrategicSpell* spell = GetGlobalSpell(thing))
    value = spell->GetBuyCost();
  // A missing type, spell or cost counts as 0 gold.
  return value != nullptr ? value->Get(0) : 0;
}

CPictureInterf* SetDiploPicture(CDialogInterf* dialog, const char* name, ITransImage* image, int frameKind,
                                CEraseBgHandler* erase, CPictureRClickHandler* onRightButton)
{
  // A null image is never framed. From here on the picture, the eraser and the click handler are
  // held by unique_ptr, so they are freed if the control is missing and the function returns
  // early.
  std::unique_ptr<ITransImage> shown(
      image != nullptr && frameKind != 0 ? CBorderedImg::Create(frameKind, image) : image);
  std::unique_ptr<CEraseBgHandler> eraser(erase);
  std::unique_ptr<CPictureRClickHandler> rightButton(onRightButton);
  auto* picture = FindControlAs<CPictureInterf>(dialog, name);
  if (picture == nullptr)
    return nullptr;
  // Handlers are set only when given; a null argument leaves the control's present one in place.
  if (eraser)
    picture->SetEraseBgHandler(eraser.release());
  if (rightButton)
    picture->SetRClickHandler(rightButton.release(), name);
  if (shown)
  {
    const RECT old = picture->GetRect();
    const int width = shown->GetWidth();
    const int height = shown->GetHeight();
    // Half of the difference in size goes to each side. A control from 100 to 140 with an image 60
    // wide gets left = 100 - 20 / 2 = 90 and right = 150, so the centre stays at 120.
    const int left = old.left - (width - (old.right - old.left)) / 2;
    const int top = old.top - (height - (old.bottom - old.top)) / 2;
    picture->SetRect(RECT{left, top, left + width, top + height});
  }
  // Without an image the rectangle stays as it was and the control is given null.
  picture->SetImage(shown.release());
  return picture;
}

void HideDiploPopup(CInterface* popup)
{
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->HideInterface(popup);
}
