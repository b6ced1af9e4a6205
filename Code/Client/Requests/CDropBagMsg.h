/*
 * Holds a stack and the cell for its bag; the bag itself has no identifier in the request.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"
#include "Platform/Os/WinTypes.h"

// Request: a stack drops a bag on a cell.
class CDropBagMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCDropBagMsg@@";

  CDropBagMsg() = default;
  CDropBagMsg(CKelmoraID stack, const POINT& cell);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetStack() const noexcept { return m_stack; }
  // Refers to the message's own field, so the reference is valid only while the message lives.
  const POINT& GetCell() const noexcept { return m_cell; }

private:
  CKelmoraID m_stack;
  POINT m_cell;
};
