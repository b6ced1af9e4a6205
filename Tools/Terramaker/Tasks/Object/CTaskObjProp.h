#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

#include <memory>

class CInterface;

namespace terramaker
{
// Opens the property dialog of the object clicked (a stack standing in a
// city opens the city's); landmarks, roads, crystals, tombs and rods have
// none. The click itself changes nothing. The tool is the dialog's host: the
// dialog edits the tool's scenario and ends through CloseDialog.
class CTaskObjProp : public CTaskObj, public IDialogHost
{
public:
  explicit CTaskObjProp(CObjectInterf& view);
  ~CTaskObjProp() override;

  CInterfCursor* GetCursor(bool) override { return nullptr; }
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition&) override { return true; }

  // Hides the dialog and deletes it once the current input is handled.
  void ClosePopup();

  IKelmoraObjectMap* GetObjectMap() override { return CTaskObj::GetObjectMap(); }
  void SetModified() override;
  void ShowObject(const CKelmoraID& objectId) override;
  void CloseDialog() override { ClosePopup(); }
  void ShowEncyclopedia(const CKelmoraID& objectId, int flags) override;
  CInterface* GetPopup() const { return m_popup.get(); }
  // The object whose dialog shows, invalid for none.
  const CKelmoraID& GetShownObject() const { return m_shown; }

private:
  std::unique_ptr<CInterface> m_popup;
  CKelmoraID m_shown;
};
}
