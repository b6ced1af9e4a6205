#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Network2/NetMsgFields.h"

#include <vector>

class CKelmoraScenarioMap;
class CRefreshInfo;

// The refreshes that carry the source's objects named by the identifiers,
// in the identifiers' order: as many objects per refresh as fit one message,
// so that no refresh is larger than a message may be. False when an
// identifier names no object of the source or an object alone does not fit
// a message (it is left out); the others are still carried.
bool BuildRefreshes(const CKelmoraScenarioMap& source, const NetIdSet& ids,
                    std::vector<OwnerPtr<CRefreshInfo>>& refreshes);
