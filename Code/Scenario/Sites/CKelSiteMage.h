#pragma once

#include "Scenario/Sites/CKelSite.h"

#include <vector>

// A mage tower: a site that sells the spells it offers.
class CKelSiteMage : public CKelSite
{
public:
  static constexpr const char* kClassName = ".?AVCKelSiteMage@@";
  static constexpr const char* kSpellStreamName = "SMage.dbf";
  using Spells = std::vector<CKelmoraID>;
  using const_iterator = Spells::const_iterator;

  explicit CKelSiteMage(const CKelmoraID* id);
  ~CKelSiteMage() override;

  const LSiteCategory& GetCategory() const override { return LSiteCategory::L_MAGE_TOWER; }
  // The count QTY_SPELL and the spells in "SMage.dbf" under SITE_ID.
  bool StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId) override;

  // Appends the spell; false when it is offered already.
  virtual bool AddSpell(CScenarioVisitor* visitor, const CKelmoraID& spell);
  // False when the spell is not offered.
  virtual bool RemoveSpell(CScenarioVisitor* visitor, const CKelmoraID& spell);

  const_iterator FindSpell(const CKelmoraID& spell) const;
  const_iterator Begin() const { return m_spells.begin(); }
  const_iterator End() const { return m_spells.end(); }
  const Spells& GetSpells() const { return m_spells; }

private:
  Spells m_spells;
};
