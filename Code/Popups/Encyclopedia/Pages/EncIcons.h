#pragma once

class CKelmoraID;
class ITransImage;

// The icons of the encyclopedia's object pages, each new and the caller's
// (null when the icons are not loaded).

// An item type's icon without a frame: the frames are cut for faces,
// taller and narrower than an icon, and one behind an icon shows as a gold
// strip above and below it.
ITransImage* EncItemIcon(const CKelmoraID& itemType);
ITransImage* EncSpellIcon(const CKelmoraID& spell);
ITransImage* EncBuildingIcon(const CKelmoraID& building);
