/*
 * Holds one program-wide pointer to the default-name tables and answers lookups through it. The
 * tables are not owned here, so they must outlive their use or be replaced by null first.
 */
#include "Terramaker/Names/EditorNames.h"

namespace terramaker
{
namespace
{
// Returns a reference to the pointer so that the setter can assign through it. It starts null, so
// lookups made before the setter runs answer null.
const DefaultNameTables*& EditorNameTablesHeld()
{
  static const DefaultNameTables* tables = nullptr;
  return tables;
}
}

void SetEditorNameTables(const DefaultNameTables* tables)
{
  EditorNameTablesHeld() = tables;
}

const DefaultNameTable* EditorNames(DefaultNameTables::Kind kind)
{
  const DefaultNameTables* tables = EditorNameTablesHeld();
  return tables != nullptr ? tables->Get(kind) : nullptr;
}

const DefaultNameTable* SiteNames(const LSiteCategory& kind)
{
  if (kind == LSiteCategory::L_MERCHANT)
  {
    return EditorNames(DefaultNameTables::kMerchants);
  }
  if (kind == LSiteCategory::L_MAGE_TOWER)
  {
    return EditorNames(DefaultNameTables::kMages);
  }
  if (kind == LSiteCategory::L_MERCENARIES)
  {
    return EditorNames(DefaultNameTables::kMercenaryCamps);
  }
  if (kind == LSiteCategory::L_TRAINER)
  {
    return EditorNames(DefaultNameTables::kTrainers);
  }
  return nullptr;
}
}
