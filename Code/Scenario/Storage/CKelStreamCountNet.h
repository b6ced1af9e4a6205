#pragma once

#include "Scenario/Storage/IKelmoraStreamCount.h"

class CKelStreamEnvNet;

// The counters of the network form: the value alone, as an integer; the
// type and identifier are not sent. A count read must not be negative, and
// a count of elements no larger than the bytes left, since every element
// takes at least one byte.
class CKelStreamCountNet : public IKelmoraStreamCount
{
public:
  explicit CKelStreamCountNet(CKelStreamEnvNet* env) : m_env(env) {}

  bool StreamCount(int* type, const CKelmoraID* id, int* value) override;

private:
  CKelStreamEnvNet* m_env;
};
