/*
 * Pairs a training site with one unit; the unit's stack is not among the fields.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: a unit trains at a site.
class CSiteTrainUnitMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSiteTrainUnitMsg@@";

  CSiteTrainUnitMsg() = default;
  // The site comes first, and the compiler cannot catch a swap because both are CKelmoraID.
  CSiteTrainUnitMsg(CKelmoraID site, CKelmoraID unit);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetSite() const noexcept { return m_site; }
  CKelmoraID GetUnit() const noexcept { return m_unit; }

private:
  CKelmoraID m_site;
  CKelmoraID m_unit;
};
