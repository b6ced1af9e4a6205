#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/Controls/CInterfDialog.h"

#include <memory>

class CInterfManager;
class IEncLayout;
class IEncParam;
class IKelmoraObjectMap;

// An encyclopedia page over the greyed screen, shown while the right mouse
// button is held: its idle pass closes it once the button is up. One popup
// is shown at a time; showing another ends it. The game's and the editor's
// popups build on it.
class CEncPagePopup : public CInterfDialog
{
public:
  ~CEncPagePopup() override;

  // Takes the shown popup off the stack; it is deleted after this pass.
  static void HideShown();
  // The popup shown, null when none is.
  static CEncPagePopup* GetShownPage();

  void Draw(IDisplay* display) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;

  // The page, null when no page fits the subject.
  IEncLayout* GetPage() const { return m_page.get(); }

protected:
  CEncPagePopup(const IEncParam& param, const IKelmoraObjectMap* map, int flags);

  // Puts the popup on top of the interface stack, ending the one shown.
  static void ShowOnTop(CEncPagePopup* popup);

private:
  bool OnIdle();

  SmartPtr<CInterfManager> m_interfaces;
  int m_idleId = 0;
  bool m_idleAdded = false;
  std::unique_ptr<IEncLayout> m_page;
};
