#pragma once

#include "Scenario/Cities/CFortification.h"

class CCurrency;

// A race's capital. Its values come from its owner's race; a capital that
// nobody owns gives no regeneration, no protection and no income.
class CCapital : public CFortification
{
public:
  static constexpr const char* kClassName = ".?AVCCapital@@";
  static constexpr int kScoutRange = 6;
  static constexpr int kTier = 6;

  explicit CCapital(const CKelmoraID* id);
  ~CCapital() override;

  void GetRegeneration(CPercent* percent, const IKelmoraObjectMap* map) const override;
  int GetScoutRange(const IKelmoraObjectMap* /*map*/) const override { return kScoutRange; }
  int GetTier(const IKelmoraObjectMap* /*map*/) const override { return kTier; }
  void GetProtection(const IKelmoraObjectMap* map, Ids* modifiers) const override;
  // A capital has no fields of its own.
  bool StreamKind(const IKelmoraObjectMap* /*map*/, IKelmoraStream* /*stream*/) override { return true; }
  const MapSize* GetSize() const override;

  void GetIncome(CCurrency* income, const IKelmoraObjectMap* map) const;
};
