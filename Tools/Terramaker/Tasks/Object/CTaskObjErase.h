#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

namespace terramaker
{
// Erases the object clicked (a stack standing in a city stands for the
// city) after asking; a road goes at once. Capitals, tombs and rods stay,
// as an erase the scenario refuses does, and a box says so.
class CTaskObjErase : public CTaskObj
{
public:
  explicit CTaskObjErase(CObjectInterf& view);

  CInterfCursor* GetCursor(bool) override { return nullptr; }
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition&) override { return true; }

  const CQuestionBox& GetQuestion() const { return m_question; }
  // Erases the object picked at the cell now, as a yes does.
  void EraseNow(const CKelmoraID& id, const MapPosition& cell);

private:
  void TellRefused();

  CQuestionBox m_question;
};
}
