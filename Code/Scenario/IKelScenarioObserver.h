#pragma once

#include "Scenario/IKelScenarioObject.h"

class CScenarioVisitor;

// A container of a scenario (unit list, stack list, map, scenario
// information ...): Accept hands itself to the one visitor operation of its
// kind with the mode (0 check, 1 change) and answers the visitor's answer.
class IKelScenarioObserver : public IKelScenarioObject
{
public:
  ~IKelScenarioObserver() override = default;

  virtual bool Accept(CScenarioVisitor* visitor, int mode) = 0;
};
