#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Requests/CSiteBuyItemMsg.h"

#include <cstdint>

// Request: a stack buys a unit of a type at a site into a position; the item
// field holds the unit type and the value field -1.
class CSiteBuyUnitMsg : public CSiteBuyItemMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSiteBuyUnitMsg@@";

  CSiteBuyUnitMsg() = default;
  CSiteBuyUnitMsg(CKelmoraID site, CKelmoraID stack, CKelmoraID unitType, int32_t position);

  const char* GetMsgName() const override;

  // The unit type travels in the item field.
  CKelmoraID GetUnitType() const noexcept { return GetItem(); }
  void Serialize(CKyStream& stream) override;
  int32_t GetPosition() const noexcept { return m_position; }

private:
  int32_t m_position = 0;
};
