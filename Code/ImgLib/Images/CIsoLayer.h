#pragma once

#include <cstdint>

// A named layer of the strategic map: the depth the isometric engine adds
// to a cell's row depth to order the images of that cell. Each layer is one
// program-wide object (see LIsoLayer); its number comes from the layer
// table and is 0 until then.
class CIsoLayer
{
public:
  explicit CIsoLayer(const char* name) : m_name(name) {}
  CIsoLayer(const CIsoLayer&) = delete;
  CIsoLayer& operator=(const CIsoLayer&) = delete;

  const char* GetName() const { return m_name; }
  // The engine takes layers by reference to their number.
  const int32_t& GetNumber() const { return m_number; }
  operator const int32_t&() const { return m_number; }
  void SetNumber(int32_t number) { m_number = number; }

private:
  const char* m_name;
  int32_t m_number = 0;
};
