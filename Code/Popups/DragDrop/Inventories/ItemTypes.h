#pragma once

class CKelmoraID;
class IItem;
class IKelmoraObjectMap;
class ITransImage;

// Item questions the inventories share.

// The identifier type of the game's item types ("IG").
constexpr int kItemTypeIdType = 10;
// The item type of the game data, or null.
IItem* FindItemType(const CKelmoraID& typeId);
// The item type of an item of the map, or null.
IItem* FindItemTypeOf(const CKelmoraID& itemId, const IKelmoraObjectMap* map);
// The type id of an item of the map, or null.
const CKelmoraID* FindItemTypeIdOf(const CKelmoraID& itemId, const IKelmoraObjectMap* map);
// Whether the item type of the game data is a wand or a scroll.
bool IsWandOrScrollType(const CKelmoraID& typeId);
// The icon of an item of the map (the first picture of its type's icons);
// null for an id that is no item.
ITransImage* MakeItemIcon(const CKelmoraID& itemId, const IKelmoraObjectMap* map);
