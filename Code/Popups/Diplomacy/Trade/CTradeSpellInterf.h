#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Spells/Book/CSpellCastInterf.h"

class CDiplomacyInterf;

// The spell book turned to trading: the player picks one of the spells
// they may pass on and offers it from their capital. The book opens on the
// page this screen was last closed on.
class CTradeSpellInterf : public CSpellCastInterf
{
public:
  CTradeSpellInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& receiver,
                    CDiplomacyInterf* diplomacy);

  void TradeSelectedSpell();
  void CastSpell(int page, int index) override;

protected:
  // The chosen spell's details end with its value.
  bool SelectEntry(int index, bool select, POINT* point) override;

private:
  void OnDoubleClick(int index);

  CDiplomacyInterf* m_diplomacy;
};
