#pragma once

#include "Client/Session/CPhase.h"

#include <memory>

class CInterface;

// The client's phase from its creation until the server starts the
// scenario: the waiting screen (CKelmora::MakeWaitScreen) on top of the
// interface stack for as long as the phase lives. Without an interface
// manager or a maker it shows nothing.
class CPhaseMenus : public CPhase
{
public:
  explicit CPhaseMenus(CKelClient* client);
  ~CPhaseMenus() override;

  void UpdateObjectDisplay(IKelScenarioObject*, int) override {}
  // The waiting screen shown; null when there is none.
  CInterface* GetWaitScreen() const { return m_wait.get(); }

private:
  std::unique_ptr<CInterface> m_wait;
};
