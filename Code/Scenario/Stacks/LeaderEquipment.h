#pragma once

class CKelStack;
class IItem;
class IKelmoraObjectMap;

// Whether the stack's leader may wear an item of the type: an equipment
// item whose category the leader's abilities allow (armour and weapons,
// jewels, banners each their own ability). False without a leader or type.
bool CanLeaderWearItemType(const CKelStack& stack, IItem* type, const IKelmoraObjectMap* map);
