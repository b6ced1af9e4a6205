#pragma once

#include <cstdint>

class CDialogInterf;
class CInterface;
class CEraseBgHandler;
class CKelmoraID;
class CPictureInterf;
class CPictureRClickHandler;
class IKelmoraObjectMap;
class ITransImage;

// What the diplomacy popups share: the lords' portraits and their pictures.

// The right mouse button's message.
// The frames of the portraits and pictures (CBorderedImg kinds).
constexpr int kSmallPortraitFrame = 3;
constexpr int kLargePortraitFrame = 4;

// The portrait of the player's lord, large or small; null for no player.
ITransImage* DiploLordPortrait(const IKelmoraObjectMap* map, const CKelmoraID& player, bool large);
// The picture of an item's type or of a spell, without a frame: the frames
// are cut for faces and one behind an icon shows as a gold strip.
ITransImage* DiploThingPicture(const IKelmoraObjectMap* map, const CKelmoraID& thing);
// The name of an item's type or of a spell; empty when unknown.
const char* DiploThingName(const IKelmoraObjectMap* map, const CKelmoraID& thing);
// The gold of an item's type value or of a spell's buying cost.
int DiploThingValue(const IKelmoraObjectMap* map, const CKelmoraID& thing);
// Whether the thing is an item (else a spell).
bool IsDiploItem(const CKelmoraID& thing);

// The picture control gets the image in a frame of the kind (0 none), sized
// to it around its old centre, with the painter and the right-button handler
// (both taken, either may be null). Null when the control is missing.
CPictureInterf* SetDiploPicture(CDialogInterf* dialog, const char* name, ITransImage* image, int frameKind,
                                CEraseBgHandler* erase, CPictureRClickHandler* onRightButton);

// Takes the popup off the screen before the next one shows, so that the next
// one is not drawn over it; its task still deletes it.
void HideDiploPopup(CInterface* popup);
