#pragma once

class CKelmoraID;

// The element counts of an environment: one integer per (counter type,
// identifier) pair, written before the element records it counts.
class IKelmoraStreamCount
{
public:
  virtual ~IKelmoraStreamCount() = default;

  // Writes or reads the counter of the pair, as the environment's direction says.
  virtual bool StreamCount(int* type, const CKelmoraID* id, int* value) = 0;
};
