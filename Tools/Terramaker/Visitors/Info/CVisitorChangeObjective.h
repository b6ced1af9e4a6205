#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <optional>

namespace terramaker
{
// Sets the scenario's objective: a category with a target or a quantity,
// never both. Occupying needs a neutral village of the list; transforming
// terrain a quantity of at least 1; destroying a stack of the list that
// nobody owns, that stands in no city and whose leader is no summoned unit;
// looting a ruin of the list that nobody looted. The old target loses its
// objective mark, the new one gains it.
class CVisitorChangeObjective : public CEditorVisitor
{
public:
  CVisitorChangeObjective(const LObjectiveCategory& category, const CKelmoraID* targetId, const int* quantity,
                          IKelmoraObjectMap* objectMap);

  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;
  bool VisitRuinList(int mode, CKelRuinList* ruins) override;

private:
  bool Is(const LObjectiveCategory& category) const { return m_category == category; }
  // Adds or takes away the objective mark of a mission's target.
  void MarkTarget(const LObjectiveCategory& category, const CKelmoraID* target, bool add);

  LObjectiveCategory m_category;
  std::optional<CKelmoraID> m_target;
  std::optional<int> m_quantity;
};

bool ApplyChangeObjective(const LObjectiveCategory& category, const CKelmoraID* targetId, const int* quantity,
                          IKelmoraObjectMap* objectMap, int mode);
}
