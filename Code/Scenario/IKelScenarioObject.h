#pragma once

#include "Data/Loading/IKelObject.h"

class IKelmoraObjectMap;
class IKelmoraStreamEnv;

// Every object of a scenario: named by an identifier of category S and saved
// and loaded through one operation, Stream, whose direction the environment
// gives. Stream answers false at once when the environment holds an error,
// and refuses to read into an object that is already set up or to write one
// that is not.
class IKelScenarioObject : public IKelObject
{
public:
  ~IKelScenarioObject() override = default;

  const CKelmoraID* GetId() const override = 0;
  virtual bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) = 0;
};
