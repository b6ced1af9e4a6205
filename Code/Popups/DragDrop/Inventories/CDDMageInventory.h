#pragma once

#include "Popups/DragDrop/Inventories/CKelDropInventory.h"

class CKelDragDropInterf;
class CKelSiteMage;
class IKelmoraObjectMap;

// The spells a mage tower offers that the player does not know yet, one
// line per spell with its name and price.
class CDDMageInventory : public CKelDropInventory
{
public:
  CDDMageInventory(IKelDropManager* manager, CKelDragDropInterf* screen, CListBoxInterf* listBox,
                   const CKelmoraID* siteId, IKelmoraObjectMap* map);

  std::vector<CKelmoraID> GetContainerIds() override;
  // Spells the local player knows are not offered.
  bool Accepts(const CKelmoraID& id) override;
  // Whether the tower offers the spell to the player: every spell the
  // player does not know (all of them without a player or a spell book).
  static bool OffersTo(const IKelmoraObjectMap* map, const CKelmoraID* playerId, const CKelmoraID& spell);
  ITransImage* MakeLinePicture(const CKelmoraID& id) override;
  // A spell's page with its buy cost.
  int GetPageMode() const override;
  void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int line,
                    bool selected) override;
  const CKelSiteMage* FindMage() const;

protected:
  CKelDragDropInterf* GetScreen() const { return m_screen; }

private:
  CKelDragDropInterf* m_screen;
};
