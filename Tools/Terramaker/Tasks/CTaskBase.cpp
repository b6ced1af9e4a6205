#include "Terramaker/Tasks/CTaskBase.h"

#include "Terramaker/MapView/IMapViewHost.h"

namespace terramaker
{
CTaskBase::CTaskBase(CTaskManager* manager, IMapViewHost& host)
    : CFreeTask(manager), m_host(host), m_map(host.GetObjectMap())
{
}
}
