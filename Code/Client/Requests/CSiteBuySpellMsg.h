/*
 * Pairs a site with the spell bought there; the buyer has no field of its own here.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/CNetMsg.h"

// Request: the sender buys a spell at a site.
class CSiteBuySpellMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSiteBuySpellMsg@@";

  CSiteBuySpellMsg() = default;
  // Both parameters are CKelmoraID, so swapped arguments compile without complaint.
  CSiteBuySpellMsg(CKelmoraID site, CKelmoraID spell);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetSite() const noexcept { return m_site; }
  CKelmoraID GetSpell() const noexcept { return m_spell; }

private:
  CKelmoraID m_site;
  CKelmoraID m_spell;
};
