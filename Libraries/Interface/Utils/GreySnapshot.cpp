#include "Interface/Utils/GreySnapshot.h"

#include "Engine/CDisplayDIB.h"
#include "Engine/CDisplayLock.h"
#include "Engine/IPrimaryDisplay.h"
#include "Engine/SurfaceBlits.h"
#include "Engine/Surfaces.h"
#include "Interface/CInterfManager.h"
#include "Interface/Utils/InterfUtils.h"

CDisplayDIB* CreateGreySnapshot(CInterfManager* manager, IPrimaryDisplay* display)
{
  if (!manager || !display)
    return nullptr;
  const IDisplay::SSize* size = display->GetSize();
  CDisplayDIB* snapshot = CreateDisplayDIB(size->width, size->height);
  if (!snapshot)
    return nullptr;
  manager->RedrawAll(snapshot);
  CDisplayLock lock;
  if (lock.Lock(snapshot))
    RemapRect(lock.GetPixels(), RECT{0, 0, size->width, size->height}, snapshot->GetPitch(), GetGreyRemapTable());
  return snapshot;
}
