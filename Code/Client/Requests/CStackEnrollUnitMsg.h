/*
 * Holds the type, position and name for a new unit and the fortification that enrols it; a
 * default-built message has position 0.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"
#include "Network2/CNetMsg.h"

#include <cstdint>

// Request: a fortification enrols a unit of a type at a position.
class CStackEnrollUnitMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackEnrollUnitMsg@@";

  CStackEnrollUnitMsg() = default;
  CStackEnrollUnitMsg(CKelmoraID unitType, CKelmoraID fortification, int32_t position, const char* name);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetUnitType() const noexcept { return m_unitType; }
  CKelmoraID GetFortification() const noexcept { return m_fortification; }
  int32_t GetPosition() const noexcept { return m_position; }
  // Points into m_name, so a caller that needs the name after the message is gone must copy it.
  const char* GetName() const noexcept { return m_name.c_str(); }

private:
  CKelmoraID m_unitType;
  CKelmoraID m_fortification;
  int32_t m_position = 0;
  easy_string m_name;
};
