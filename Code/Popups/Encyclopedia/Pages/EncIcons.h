#pragma once

class CKelmoraID;
class ITransImage;

// The icons of the encyclopedia's object pages, each new and the caller's
// (null when the icons are not loaded).

// An item type's icon, in the icon frame when asked.
ITransImage* EncItemIcon(const CKelmoraID& itemType, bool framed);
ITransImage* EncSpellIcon(const CKelmoraID& spell);
ITransImage* EncBuildingIcon(const CKelmoraID& building);
