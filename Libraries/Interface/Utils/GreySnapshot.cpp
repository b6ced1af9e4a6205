#include "Interface/Utils/GreySnapshot.h"

#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"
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
    RemapRect(lock.GetPixels(), RECT{0, 0, size->width, size->height}, snapshot->GetPitch(),
              GetGreyRemapTable());
  return snapshot;
}
