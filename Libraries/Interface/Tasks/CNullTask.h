#pragma once

#include "Interface/Tasks/CFreeTask.h"

// The default task of every screen: it lets all input through.
class CNullTask : public CFreeTask
{
public:
  using CFreeTask::CFreeTask;
};
