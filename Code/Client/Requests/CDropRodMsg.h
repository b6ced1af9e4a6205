/*
 * Holds a stack and the cell for its rod; the rod itself has no identifier in the request.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"
#include "Platform/Os/WinTypes.h"

// Request: a stack's leader plants a rod on a cell.
class CDropRodMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCDropRodMsg@@";

  CDropRodMsg() = default;
  CDropRodMsg(CKelmoraID stack, const POINT& cell);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  const POINT& GetCell() const noexcept { return m_cell; }

private:
  // The stack stands for its leader too, who is not sent separately.
  CKelmoraID m_stack;
  POINT m_cell;
};
