#pragma once

#include "Client/Session/CKelClient.h"
#include "Client/Session/CPhase.h"
#include "Dialogs/DialogFixture.h"
#include "HeadlessHost.h"

#include <memory>
#include <string>

namespace zvtest
{
// A phase of the game with nothing to show, over the client of a headless
// host.
class CTestPhase : public CPhase
{
public:
  using CPhase::CPhase;
  void UpdateObjectDisplay(IKelScenarioObject*, int) override {}
};

// The dialog fixture with its shell, the game's popup dialogs over the test
// images, and a client whose phase the popups listen to.
class PopupFixture : public DialogFixture
{
protected:
  PopupFixture();
  ~PopupFixture() override;

  // Whether the client still tells the listener about objects and commands.
  bool HearsObjects(CNotifyClient* listener);
  bool HearsCommands(CNotifyCommand* listener);

  CHeadlessHost m_host;
  std::unique_ptr<CKelClient> m_client;
  std::unique_ptr<CTestPhase> m_phase;
};

// The scripts of the popups the tests build.
extern const char* const kPopupScript;
}
