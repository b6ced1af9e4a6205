#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/DragDrop/IKelDropTarget.h"
#include "Interface/InterfaceState.h"

#include <memory>
#include <vector>

class CKelDragDropInterf;
class CKelmoraMsgBox;
class CListBoxInterf;
class IKelmoraObjectMap;
class ITransImage;

// The spells bought at a mage tower during a visit: a spell of the tower
// dropped here is bought after a question (or refused when the player
// cannot pay it) and listed, once.
class CKelNewSpellList : public IKelDropTarget
{
public:
  // The screen gives the player and sends the purchase; without one
  // nothing is bought.
  CKelNewSpellList(IKelDropManager* manager, CKelDragDropInterf* screen, CListBoxInterf* listBox,
                   IKelmoraObjectMap* map);
  ~CKelNewSpellList() override;
  CKelNewSpellList(const CKelNewSpellList&) = delete;
  CKelNewSpellList& operator=(const CKelNewSpellList&) = delete;

  IKelDropManager* GetDropManager() override { return m_manager; }
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  void Draw(IDisplay* display) override;
  bool HitTest(const POINT& point) override;

  // Lists the spell when it is not listed yet.
  void AddSpell(const CKelmoraID& spellId);
  const std::vector<CKelmoraID>& GetSpells() const { return m_spells; }

private:
  void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  // A right press on a bought spell opens its page.
  void OnRightClick(unsigned message, int line, const POINT& point);
  void RebuildPictures();
  void AnswerPurchase(CKelmoraMsgBox* box, bool yes);
  void AnswerRefusal(CKelmoraMsgBox* box, bool yes);
  bool PlayerCanPay(const CKelmoraID& spellId) const;

  IKelDropManager* m_manager;
  CKelDragDropInterf* m_screen;
  CListBoxInterf* m_listBox;
  IKelmoraObjectMap* m_map;
  std::vector<CKelmoraID> m_spells;
  std::vector<std::unique_ptr<ITransImage>> m_pictures;
  CKelmoraID m_pendingSite;
  CKelmoraID m_pendingSpell;
};
