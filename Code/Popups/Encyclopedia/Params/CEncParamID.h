/*
 * Names an object by its id as kind 0, holding its own copy so the caller's id need not outlive
 * it.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Encyclopedia/Params/IEncParam.h"

// An object's page without a viewing player.
class CEncParamID : public IEncParam
{
public:
  explicit CEncParamID(const CKelmoraID& id) : IEncParam(0), m_id(id) {}
  const CKelmoraID* GetObjectId() const override { return &m_id; }

protected:
  // A subclass gives its own kind here; HasObjectId answers true for 0 and 1.
  CEncParamID(int kind, const CKelmoraID& id) : IEncParam(kind), m_id(id) {}

private:
  CKelmoraID m_id;
};
