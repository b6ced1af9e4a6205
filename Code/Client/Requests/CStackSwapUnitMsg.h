/*
 * Names two places by group and position, whose swap the request asks for.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: two units (or a unit and a free place) change places between two
// groups.
class CStackSwapUnitMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackSwapUnitMsg@@";

  CStackSwapUnitMsg() = default;
  // Both groups come before both positions: the arguments (a, b, 0, 3) mean position 0 of group a
  // and position 3 of group b, not a and 0 followed by b and 3.
  CStackSwapUnitMsg(CKelmoraID firstGroup, CKelmoraID secondGroup, int32_t firstPosition,
                    int32_t secondPosition);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetFirstGroup() const noexcept { return m_firstGroup; }
  CKelmoraID GetSecondGroup() const noexcept { return m_secondGroup; }
  int32_t GetFirstPosition() const noexcept { return m_firstPosition; }
  int32_t GetSecondPosition() const noexcept { return m_secondPosition; }

private:
  CKelmoraID m_firstGroup;
  CKelmoraID m_secondGroup;
  int32_t m_firstPosition = 0;
  int32_t m_secondPosition = 0;
};
