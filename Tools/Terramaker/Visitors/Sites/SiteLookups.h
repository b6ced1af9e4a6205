#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteList.h"

namespace terramaker
{
// The set-up site of that identifier when it is of class T and the list
// holds it; null otherwise.
template <class T>
T* FindListedSite(const CKelmoraID& id, const CKelSiteList& sites, const IKelmoraObjectMap* map)
{
  T* site = FindObjectAs<T>(map, &id);
  return site != nullptr && site->IsSetUp() && sites.Find(id) != sites.End() ? site : nullptr;
}
}
