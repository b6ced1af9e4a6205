#include "IsoAnims/Kinds/CKelIsoAppear.h"

#include "IsoAnims/Base/ElementCells.h"
#include "IsoAnims/Sounds/AnimEffects.h"

CKelIsoAppear::CKelIsoAppear(const SAnimContext& context, const CKelmoraID& stackId, IIsoAnimNotify* notify)
    : CKelIsoEffect(context, ElementCell(context.objectMap, stackId), AnimEffects::kAppear, notify)
{
}
