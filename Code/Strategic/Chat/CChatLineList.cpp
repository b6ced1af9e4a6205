/*
 * Keeps chat lines in arrival order at the front of a fixed array, owning their images; one
 * expiry, renewed by each added line, covers them all.
 */
#include "Strategic/Chat/CChatLineList.h"

#include "Engine/Images/ITransImage.h"

#include <utility>

CChatLineList::CChatLineList() = default;

CChatLineList::~CChatLineList() = default;

void CChatLineList::Append(ITransImage* image, const char* text)
{
  if (m_count == kMaxLines)
  {
    // Moving each line down one place frees the oldest image and leaves the last place empty for
    // the newcomer.
    for (int i = 1; i < kMaxLines; ++i)
    {
      m_lines[static_cast<std::size_t>(i - 1)] = std::move(m_lines[static_cast<std::size_t>(i)]);
    }
    --m_count;
  }
  Line& line = m_lines[static_cast<std::size_t>(m_count)];
  line.image.reset(image);
  line.text = text;
  ++m_count;
}

void CChatLineList::Add(ITransImage* image, const char* text, std::uint32_t now)
{
  if (text == nullptr || *text == '\0')
  {
    delete image;
    return;
  }
  Append(image, text);
  m_expiry = now + kShowMs;
}

int CChatLineList::Expire(std::uint32_t now)
{
  // Wrap-safe: the expiry has passed once now is beyond it.
  if (m_count > 0 && static_cast<std::int32_t>(now - m_expiry) > 0)
  {
    for (int i = 0; i < m_count; ++i)
    {
      m_lines[static_cast<std::size_t>(i)] = Line{};
    }
    m_count = 0;
  }
  return m_count;
}
