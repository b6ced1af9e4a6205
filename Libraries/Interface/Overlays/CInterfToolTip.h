#pragma once

#include <cstdint>
#include <string>

// The tooltip of one interface: its text and its placement around the
// point where the mouse entered (0 to 8 on a 3 x 3 grid; negative puts the
// corner on the point).
class CInterfToolTip
{
public:
  CInterfToolTip() = default;
  CInterfToolTip(const char* text, std::int32_t placement);

  // Null leaves the text unchanged.
  void SetText(const char* text);
  // Values of 9 and above are ignored.
  void SetPlacement(std::int32_t placement);
  const char* GetText() const { return m_text.c_str(); }
  std::int32_t GetPlacement() const { return m_placement; }

private:
  std::int32_t m_placement = 0;
  std::string m_text;
};
