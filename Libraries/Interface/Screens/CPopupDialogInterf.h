#pragma once

#include "Interface/Controls/CInterfDialog.h"

class CDialogInterf;

// A dialog of the scripts, centred, over a copy of the screens beneath; the
// copy shows the dialog's background images too, from its first activation.
class CPopupDialogInterf : public CInterfDialog
{
public:
  explicit CPopupDialogInterf(const char* dialogName);
  ~CPopupDialogInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  // The dialog, null when it could not be built.
  CDialogInterf* GetDialog() const { return m_dialog; }

private:
  CDialogInterf* m_dialog = nullptr; // a child
};
