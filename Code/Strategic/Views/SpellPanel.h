#pragma once

class CDialogInterf;
class CKelPlayer;
class CKelmoraID;
class IKelmoraObjectMap;

// The strategic screen's panel of a spell being aimed, from the book or from
// a wand or scroll: the spell's or the item's icon and name, and the mana
// the player holds.

// Fills "IMG_SPELL_ICON", "TXT_SPELL_INFO" and the four mana texts of the
// panel for a spell id or an item id; what the map or the tables lack is
// left empty. Nothing without a panel.
void FillSpellPanel(CDialogInterf* panel, const IKelmoraObjectMap* map, const CKelmoraID& id,
                    const CKelPlayer* player);
