#pragma once

// The root of every event handler that the controller and the worker thread
// keep. The registry that holds a handler owns it and deletes it on removal.
class CInterfHandler
{
public:
  virtual ~CInterfHandler() = default;
};
