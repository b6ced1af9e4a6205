#pragma once

#include "Scenario/Sites/CKelSite.h"

#include <vector>

// A mercenary camp: a site that hires out the units it offers; a unique
// unit leaves the offer once it is hired.
class CKelSiteMercs : public CKelSite
{
public:
  static constexpr const char* kClassName = ".?AVCKelSiteMercs@@";
  static constexpr const char* kUnitStreamName = "SMercs.dbf";

  struct Offer
  {
    CKelmoraID unit;
    bool unique = false;
  };
  using Offers = std::vector<Offer>;
  using const_iterator = Offers::const_iterator;

  explicit CKelSiteMercs(const CKelmoraID* id);
  ~CKelSiteMercs() override;

  const LSiteCategory& GetCategory() const override { return LSiteCategory::L_MERCENARIES; }
  // The count QTY_UNIT and the offer in "SMercs.dbf" under SITE_ID.
  bool StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId) override;

  // Appends a unit type to the offer (building a scenario); false for an id
  // that is no unit type.
  bool AddUnit(CScenarioVisitor* visitor, const CKelmoraID& unitType, bool unique);
  // Erases the unit type's entry and orders the rest by name, then level;
  // false when absent.
  bool RemoveUnit(CScenarioVisitor* visitor, const CKelmoraID& unitType);

  const_iterator FindUnit(const CKelmoraID& unitType) const;
  const_iterator Begin() const { return m_units.begin(); }
  const_iterator End() const { return m_units.end(); }
  const Offers& GetUnits() const { return m_units; }

  // Orders the offer by unit name, then level.
  void SortByName();

private:
  Offers m_units;
};
