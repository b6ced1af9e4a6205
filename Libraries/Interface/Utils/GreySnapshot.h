#pragma once

class CDisplayDIB;
class CInterfManager;
class IPrimaryDisplay;

// A copy of the whole interface stack drawn in grey, owned by the caller;
// null when the copy cannot be made. The popups draw it behind themselves.
CDisplayDIB* CreateGreySnapshot(CInterfManager* manager, IPrimaryDisplay* display);
