/*
 * Resolves item questions step by step: an item of the map gives its type id, and the type id
 * gives the record in the game data. A missing map, item, type or data object ends the chain with
 * null or false. MakeItemIcon follows the whole chain and hands the resulting picture to its
 * caller, who then owns it.
 */
#include "Popups/DragDrop/Inventories/ItemTypes.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"

IItem* FindItemType(const CKelmoraID& typeId)
{
  CGlobalData* data = CGlobalData::Get();
  const TItemTypeList* types = data ? data->GetItemTypes() : nullptr;
  return types ? types->Find(typeId) : nullptr;
}

const CKelmoraID* FindItemTypeIdOf(const CKelmoraID& itemId, const IKelmoraObjectMap* map)
{
  const CKelItem* item = map ? FindObjectAs<CKelItem>(map, &itemId) : nullptr;
  return item ? item->GetItemType() : nullptr;
}

IItem* FindItemTypeOf(const CKelmoraID& itemId, const IKelmoraObjectMap* map)
{
  const CKelmoraID* typeId = FindItemTypeIdOf(itemId, map);
  return typeId ? FindItemType(*typeId) : nullptr;
}

bool IsWandOrScrollType(const CKelmoraID& typeId)
{
  const IItem* type = FindItemType(typeId);
  const LItemCategory* category = type ? type->GetCategory() : nullptr;
  // An unknown type, or one without a category, counts as neither wand nor scroll.
  return category && (*category == LItemCategory::L_WAND || *category == LItemCategory::L_SCROLL);
}

ITransImage* MakeItemIcon(const CKelmoraID& itemId, const IKelmoraObjectMap* map)
{
  IItem* type = FindItemTypeOf(itemId, map);
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (type == nullptr || !icons)
    return nullptr;
  KelmoraIconImgs::ImageList list;
  icons->GetItemIconOf(list, type);
  ITransImage* first = list.empty() ? nullptr : list.front();
  // The pictures in the list belong to this function, so those after the first are deleted here:
  // of three pictures, index 1 and 2 go and index 0 is returned.
  for (std::size_t index = 1; index < list.size(); ++index)
    delete list[index];
  return first;
}
