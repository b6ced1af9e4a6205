#pragma once

#include "Interface/CInterface.h"

#include <memory>

// The base of full-screen dialogs shown over another screen: when first
// shown it takes a grey copy of the screen below and draws it as its own
// background, so the earlier screen stays visible, greyed and still.
class CInterfDialog : public CInterface
{
public:
  CInterfDialog();
  ~CInterfDialog() override;

  void Draw(IDisplay* display) override;
  void OnActivate(bool active, bool byApplication) override;

  // Takes a copy of the screen and turns it grey.
  virtual void GrabBackground();
  virtual IDisplay* GetBackground();
  // Takes the snapshot; the previous one is deleted.
  virtual void SetBackground(IDisplay* background);

private:
  std::unique_ptr<IDisplay> m_background;
};
