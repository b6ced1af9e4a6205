#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

namespace terramaker
{
// Places a neutral stack led by a small raceless leader, facing one of
// three ways at random; a scenario at the stack limit is told so.
class CTaskAddStack : public CTaskObj
{
public:
  explicit CTaskAddStack(CObjectInterf& view);

  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;

  const CKelmoraID& GetLeaderType() const { return m_leader; }
  const CQuestionBox& GetLimitBox() const { return m_limit; }

private:
  CKelmoraID m_leader;
  CQuestionBox m_limit;
};
}
