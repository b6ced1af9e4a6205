#pragma once

#include "Popups/Screens/CKelFullScreenInterf.h"

class CPhaseEndGame;

// The plain full screen behind the carry-over choice: on its first
// activation it opens the choice over itself, owned by its own task.
class CFakeCarryOver : public CKelFullScreenInterf
{
public:
  explicit CFakeCarryOver(CPhaseEndGame* phase);

  void OnActivate(bool active, bool byApplication) override;

private:
  CPhaseEndGame* m_phase;
  bool m_first = true;
};
