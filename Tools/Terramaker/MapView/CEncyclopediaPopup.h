#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/Controls/CInterfDialog.h"

#include <memory>

class IEncLayout;
class IEncParam;
class IKelmoraObjectMap;

namespace terramaker
{
// The editor's encyclopedia: the game's page of a map object, a unit type,
// an item or a spell over the greyed screen, shown while the right button is
// held; the first idle pass after the button is up closes it. Unlike the
// game's it follows no changes of the scenario.
class CEncyclopediaPopup : public CInterfDialog
{
public:
  CEncyclopediaPopup(const IEncParam& param, const IKelmoraObjectMap* map, int flags);
  ~CEncyclopediaPopup() override;

  // Shows the page of the subject on top (ending the one shown).
  static void Show(const IEncParam& param, const IKelmoraObjectMap* map, int flags);
  // The page of a scenario object without a viewer.
  static void ShowObject(const CKelmoraID& id, const IKelmoraObjectMap* map, int flags);
  // Takes the shown popup off the stack; it is deleted after this pass.
  static void Close();
  static CEncyclopediaPopup* GetShown();

  void Draw(IDisplay* display) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  IEncLayout* GetPage() const { return m_page.get(); }

private:
  bool OnIdle();

  int m_idleId = 0;
  bool m_idleAdded = false;
  std::unique_ptr<IEncLayout> m_page;
};
}
