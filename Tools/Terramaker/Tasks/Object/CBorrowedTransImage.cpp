/*
 * Forwards each picture call to a picture held by reference.
 */
#include "Terramaker/Tasks/Object/CBorrowedTransImage.h"

namespace terramaker
{
void CBorrowedTransImage::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  m_image.DrawToBits(pixels, target, position, clip);
}

void CBorrowedTransImage::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  m_image.Draw(display, position, clip);
}

int CBorrowedTransImage::GetWidth()
{
  return m_image.GetWidth();
}

int CBorrowedTransImage::GetHeight()
{
  return m_image.GetHeight();
}

// Answers for the picture's content only: the picture has to outlive the loan, and a dangling
// reference could not be noticed here.
bool CBorrowedTransImage::IsValid()
{
  return m_image.IsValid();
}
}
