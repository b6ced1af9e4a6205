#pragma once

class CKelmoraID;
class IKelmoraObjectMap;

// Whether a viewer sees only the outside of what the owner holds: an owner
// that is not the viewer and on whom the viewer has no spy. Nothing is
// hidden without an owner or without a viewer.
bool IsEncRestricted(const CKelmoraID* owner, const CKelmoraID* viewer, const IKelmoraObjectMap* map);
