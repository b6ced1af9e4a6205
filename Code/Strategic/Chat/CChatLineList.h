#pragma once

#include "Base/Strings/easy_string.h"

#include <array>
#include <cstdint>
#include <memory>

class ITransImage;

// The latest chat lines shown over the map: at most five, each with its
// sender's picture, all gone together ten seconds after the last one came.
class CChatLineList
{
public:
  static constexpr int kMaxLines = 5;
  static constexpr std::uint32_t kShowMs = 10000;

  struct Line
  {
    std::unique_ptr<ITransImage> image;
    easy_string text;
  };

  CChatLineList();
  ~CChatLineList();
  CChatLineList(const CChatLineList&) = delete;
  CChatLineList& operator=(const CChatLineList&) = delete;

  // Adds the line last (the oldest goes when five are held) and shows all
  // lines until 10 s after it arrived. An empty text adds nothing (the image is
  // deleted) and keeps the expiry.
  void Add(ITransImage* image, const char* text, std::uint32_t now);
  // Drops every line once the expiry has passed; the number left.
  int Expire(std::uint32_t now);
  int GetCount() const { return m_count; }
  const Line& GetLine(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
  std::uint32_t GetExpiry() const { return m_expiry; }

private:
  void Append(ITransImage* image, const char* text);

  std::array<Line, kMaxLines> m_lines;
  int m_count = 0;
  std::uint32_t m_expiry = 0;
};
