#pragma once

#include "Base/OwnerPtr.h"

class CGlobalData;
class IDBenvironment;
class TGlobalTable;

// The building types of "GBuild.dbf"; rows of the unit category become
// TBuildingUnitUpgType.
OwnerPtr<TGlobalTable> LoadBuildings(const char* folder, IDBenvironment* environment,
                                     const CGlobalData& registry);
