/*
 * Holds the one identifier of a building request, given by the sender or read by Serialize.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: the capital builds a building.
class CCityBuildMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCCityBuildMsg@@";

  // For reading: the building stays invalid until Serialize fills it.
  CCityBuildMsg() = default;
  explicit CCityBuildMsg(CKelmoraID building);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetBuilding() const noexcept { return m_building; }

private:
  CKelmoraID m_building;
};
