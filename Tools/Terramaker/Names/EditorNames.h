#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Names/DefaultNameTables.h"

namespace terramaker
{
// The editor's default-name tables, given by the application once they are
// loaded (null: the tools place objects with the model's default names).
void SetEditorNameTables(const DefaultNameTables* tables);
// The table of the kind, null when none is given or loaded.
const DefaultNameTable* EditorNames(DefaultNameTables::Kind kind);
// The table of a site category (merchants, mage towers, mercenary camps,
// trainers).
const DefaultNameTable* SiteNames(const LSiteCategory& kind);
}
