#pragma once

class CCommandMsg;
class IKelScenarioObject;

// A listener of the client: told about every object that changed in the
// data cache (null when the cache no longer holds it) and about every
// command that has started. Both do nothing unless overridden.
class CNotifyClient
{
public:
  virtual ~CNotifyClient() = default;
  virtual void OnObjectChanged(IKelScenarioObject* object);
  virtual void OnCommandDone(CCommandMsg* command);
};
