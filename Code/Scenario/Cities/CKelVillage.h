#pragma once

#include "Data/Enums/Enumerations.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Cities/CFortification.h"

#include <vector>

class VillageInfo;

// A city that grows through five sizes. What a size gives comes from the
// village values of the owner's race, or from the default set while nobody
// owns the village.
class CKelVillage : public CFortification
{
public:
  static constexpr const char* kClassName = ".?AVCKelVillage@@";
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 5;
  // A picture name has at most 8 characters.
  static constexpr int kImageLength = 8;

  explicit CKelVillage(const CKelmoraID* id);
  ~CKelVillage() override;

  // The size's regeneration raised by the bonus (integer percentage).
  void GetRegeneration(CPercent* percent, const IKelmoraObjectMap* map) const override;
  int GetScoutRange(const IKelmoraObjectMap* map) const override;
  int GetTier(const IKelmoraObjectMap* /*map*/) const override { return m_size; }
  // The size's protection, then the protection bonus when there is one.
  void GetProtection(const IKelmoraObjectMap* map, Ids* modifiers) const override;
  // PROTECT_B, REGEN_B, MORALE (always 0), GROWTH_T, SIZE (1..5), LIBTEXT,
  // LIBIMAGE and the four previous-owner flags.
  bool StreamKind(const IKelmoraObjectMap* map, IKelmoraStream* stream) override;
  const MapSize* GetSize() const override;

  int GetVillageSize() const { return m_size; }
  bool SetOwner(CScenarioVisitor* visitor, const CKelmoraID* owner);
  // False below 1; the upper bound is the callers' check.
  bool SetSize(CScenarioVisitor* visitor, int size);
  const CTurnNumber* GetGrowthTurn() const { return &m_growthTurn; }
  bool SetGrowthTurn(CScenarioVisitor* visitor, const CTurnNumber& turn);
  const CPercent& GetRegenBonus() const { return m_regenBonus; }
  const CKelmoraID* GetProtectBonus() const { return m_protectBonus.Get(); }
  const char* GetLibImage() const { return m_libImage; }
  // The current language's capture text, the empty text when none.
  const char* GetLibText() const;
  bool IsPreviousOwner(const LRaceCategory& race) const;
  // Adding is false when the race was there, removing when it was not.
  bool ChangePreviousOwner(CScenarioVisitor* visitor, const LRaceCategory& race, bool add);
  // Editing: the capture text (current language) and picture (at most 8
  // characters kept); false when the village is not set up.
  bool SetLiberation(const char* text, const char* image);

private:
  const VillageInfo* FindVillageInfo(const IKelmoraObjectMap* map) const;
  bool StreamPreviousOwners(IKelmoraStream* stream);

  int m_size = 0;
  CTurnNumber m_growthTurn;
  OwnerPtr<CScenarioText> m_libText;
  CPercent m_regenBonus;
  OwnerPtr<CKelmoraID> m_protectBonus;
  char m_libImage[kImageLength + 1] = {};
  std::vector<int32_t> m_previousOwners;
};
