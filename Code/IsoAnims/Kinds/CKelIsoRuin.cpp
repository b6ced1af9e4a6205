#include "IsoAnims/Kinds/CKelIsoRuin.h"

#include "IsoAnims/Base/ElementCells.h"
#include "IsoAnims/Sounds/AnimEffects.h"

CKelIsoRuin::CKelIsoRuin(const SAnimContext& context, const CKelmoraID& ruinId, IIsoAnimNotify* notify)
    : CKelIsoEffect(context, ElementCell(context.objectMap, ruinId), AnimEffects::kLootRuin, notify)
{
}
