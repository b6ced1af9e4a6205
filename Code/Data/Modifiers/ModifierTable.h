#pragma once

class CGlobalData;
class CKelmoraID;
class TUnitModifier;

// The modifier type with that id in the registry, or null.
const TUnitModifier* FindModifier(const CGlobalData& registry, const CKelmoraID& id);
