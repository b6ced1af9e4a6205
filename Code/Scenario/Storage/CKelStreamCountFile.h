#pragma once

#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"

class CKelStreamEnvFile;

// The counters of a save or export file: each is one record of the stream
// "FCount" holding an integer whose field name is the counter identifier's
// text, numbered as the file numbers it. The counter type is not written.
class CKelStreamCountFile : public IKelmoraStreamCount
{
public:
  explicit CKelStreamCountFile(CKelStreamEnvFile* env);

  bool StreamCount(int* type, const CKelmoraID* id, int* value) override;

private:
  CKelStreamEnvFile* m_env;
  CScenarioStreamHolder m_holder;
};
