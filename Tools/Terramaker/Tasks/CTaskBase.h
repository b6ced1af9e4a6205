#pragma once

#include "Interface/Tasks/CFreeTask.h"

class IKelmoraObjectMap;

namespace terramaker
{
class IMapViewHost;

// The base of the editor's tasks: the editing phase and its scenario.
class CTaskBase : public CFreeTask
{
public:
  CTaskBase(CTaskManager* manager, IMapViewHost& host);

  IMapViewHost& GetHost() const { return m_host; }
  IKelmoraObjectMap* GetObjectMap() const { return m_map; }

private:
  IMapViewHost& m_host;
  IKelmoraObjectMap* m_map;
};
}
