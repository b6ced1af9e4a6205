#pragma once

#include "Data/Loading/IKelObject.h"

class CGlobalData;

// A record of the global data that checks its references to other tables
// once every table is read (operation 2, called by TGlobalTable::LinkAll).
class IKelRecord : public IKelObject
{
public:
  virtual void Link(const CGlobalData& registry) = 0;
};
