#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <optional>

class CKelItemList;
class CKelRuin;
class CKelRuinList;

namespace terramaker
{
// Sets what looting a listed ruin gives: valid cash and, optionally, an item
// of a type of the game data (none clears the item). The prize is an item
// of the scenario's item list, as the game's looting expects: a new one of
// the type is made, and the one it replaces leaves the list; a prize of
// the same type is kept as it is.
class CVisitorChangeRuinPrize : public CEditorVisitor
{
public:
  CVisitorChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash, const CKelmoraID* itemTypeId,
                          IKelmoraObjectMap* objectMap);

  bool VisitRuinList(int mode, CKelRuinList* ruins) override;
  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  bool Change() override;
  CKelRuin* Ruin() const;
  // The ruin's prize when it is an item of the scenario, else null.
  const CKelmoraID* PrizeItem() const;
  bool KeepsPrize() const;

  CKelmoraID m_ruinId;
  CCurrency m_cash;
  std::optional<CKelmoraID> m_type;
  CKelRuinList* m_ruins = nullptr;
  CKelItemList* m_items = nullptr;
};

bool ApplyChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash, const CKelmoraID* itemTypeId,
                          IKelmoraObjectMap* objectMap, int mode);
}
