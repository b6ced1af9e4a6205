#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

#include <functional>
#include <memory>

class CInterface;

namespace terramaker
{
// Opens the property dialog of the object clicked (a stack standing in a
// city opens the city's); landmarks, roads, crystals, tombs and rods have
// none. The click itself changes nothing.
class CTaskObjProp : public CTaskObj
{
public:
  // Makes the object's dialog for the tool, null for none; given by the
  // dialogs' library (the dialog ends through ClosePopup).
  using DialogMaker = std::function<std::unique_ptr<CInterface>(CTaskObjProp& tool, const CKelmoraID& id)>;
  static void SetDialogMaker(DialogMaker maker);

  explicit CTaskObjProp(CObjectInterf& view);
  ~CTaskObjProp() override;

  CInterfCursor* GetCursor(bool) override { return nullptr; }
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition&) override { return true; }

  // Hides the dialog and deletes it once the current input is handled.
  void ClosePopup();
  CInterface* GetPopup() const { return m_popup.get(); }
  // The object whose dialog shows, invalid for none.
  const CKelmoraID& GetShownObject() const { return m_shown; }

private:
  std::unique_ptr<CInterface> m_popup;
  CKelmoraID m_shown;
};
}
