#pragma once

#include "Base/CCurrency.h"
#include "Terramaker/Visitors/Ruins/CRuinEditVisitor.h"

#include <optional>

namespace terramaker
{
// Sets what looting a listed ruin gives: valid cash and, optionally, an item
// type of the game data (none clears the item).
class CVisitorChangeRuinPrize : public CRuinEditVisitor
{
public:
  CVisitorChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash, const CKelmoraID* itemTypeId,
                          IKelmoraObjectMap* objectMap);

protected:
  bool CheckRuin(const CKelRuin& ruin) const override;
  bool ChangeRuin(CKelRuin& ruin) override;

private:
  CCurrency m_cash;
  std::optional<CKelmoraID> m_item;
};

bool ApplyChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash, const CKelmoraID* itemTypeId,
                          IKelmoraObjectMap* objectMap, int mode);
}
