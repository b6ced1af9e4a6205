/*
 * Holds the city to grow; the new level has no field.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a city grows by one level.
class CCityGrowMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCCityGrowMsg@@";

  CCityGrowMsg() = default;
  // Explicit, so that a bare identifier does not turn into a request by accident.
  explicit CCityGrowMsg(CKelmoraID city);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetCity() const noexcept { return m_city; }

private:
  CKelmoraID m_city;
};
