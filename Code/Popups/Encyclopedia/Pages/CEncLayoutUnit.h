#pragma once

#include "Base/Strings/ky_string.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/InterfaceState.h"
#include "Popups/Encyclopedia/Pages/IEncLayout.h"

#include <memory>
#include <optional>
#include <vector>

class CKelUnit;
class IUsUnit;

// The page of a unit on the map or of a unit type: face, name and
// description, statistics with the effects of modifiers, the attack, and a
// leader's abilities or the building a soldier waits for to rise.
class CEncLayoutUnit : public IEncLayout
{
public:
  CEncLayoutUnit(const IKelmoraObjectMap* objectMap, CInterface* host, const RECT& rect,
                 const CKelmoraID& subject, int flags, const CKelmoraID* viewer);
  ~CEncLayoutUnit() override;

  void OnObjectChanged(IKelScenarioObject* object) override;
  // Draws one cell of the abilities list.
  void DisplayAbility(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  const std::vector<ky_string>& GetAbilityTexts() const { return m_abilityTexts; }

private:
  void FillUnit(const CKelUnit& unit);
  void FillType(const IUsUnit& type);
  void FillMissing();
  void FillAbilities(IUsUnit* type);
  void PlaceFace(ITransImage* face);
  void FillAttack(IUsUnit& current);

  std::optional<CKelmoraID> m_viewer;
  int m_flags;
  std::vector<std::unique_ptr<ITransImage>> m_abilityIcons;
  std::vector<ky_string> m_abilityTexts;
  RECT m_faceRect{};
  RECT m_infoRect{};
};
