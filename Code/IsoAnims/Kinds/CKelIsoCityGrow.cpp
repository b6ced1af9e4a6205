#include "IsoAnims/Kinds/CKelIsoCityGrow.h"

#include "IsoAnims/Base/ElementCells.h"
#include "IsoAnims/Sounds/AnimEffects.h"

CKelIsoCityGrow::CKelIsoCityGrow(const SAnimContext& context, const CKelmoraID& cityId,
                                 IIsoAnimNotify* notify)
    : CKelIsoEffect(context, ElementFarCorner(context.objectMap, cityId), AnimEffects::kCityGrow, notify)
{
}
