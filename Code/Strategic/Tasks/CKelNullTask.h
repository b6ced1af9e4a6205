#pragma once

#include "Strategic/Tasks/CKelFreeTask.h"

// The task while the local player cannot act: it does nothing.
class CKelNullTask : public CKelFreeTask
{
public:
  using CKelFreeTask::CKelFreeTask;
};
