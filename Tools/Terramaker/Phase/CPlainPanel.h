#pragma once

#include "Interface/Screens/CFullScreenInterf.h"

class CDialogInterf;

namespace terramaker
{
class CPhase;

// The editing phase's first screen where no map view is installed: the
// frame "DLG_ISO" with its three panel buttons (F1 scenario, F2 terrain,
// F3 objects) and the options popup on F4.
class CPlainPanel : public CFullScreenInterf
{
public:
  explicit CPlainPanel(CPhase& phase);
  ~CPlainPanel() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  CDialogInterf* GetDialog() const { return m_dialog; }
  // Opens the options popup as the panel's task.
  void OpenOptions();

private:
  void OnInfo();
  void OnMap();
  void OnObjects();

  CPhase& m_phase;
  CDialogInterf* m_dialog = nullptr;
};
}
