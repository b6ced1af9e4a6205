/*
 * Pairs the unit to dismiss with the group it belongs to.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a group dismisses one of its units.
class CStackDismissUnitMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackDismissUnitMsg@@";

  CStackDismissUnitMsg() = default;
  // The unit comes before the group; both are CKelmoraID, so a swap compiles unnoticed.
  CStackDismissUnitMsg(CKelmoraID unit, CKelmoraID group);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetUnit() const noexcept { return m_unit; }
  CKelmoraID GetGroup() const noexcept { return m_group; }

private:
  CKelmoraID m_unit;
  CKelmoraID m_group;
};
