/*
 * Draws several pictures as one, in the order they were added, with the frame at the bottom. The
 * box is as wide as the widest layer and as tall as the tallest, and grows as layers are added.
 * Each layer's place is therefore worked out at drawing time.
 */
#include "ImgLib/Sets/CBorderedImg.h"

#include "Engine/Images/TransImageDraw.h"
#include "ImgLib/Sets/KelSymbols.h"

#include <algorithm>

CBorderedImg::CBorderedImg(int frameKind)
{
  const char* frame = FrameName(frameKind);
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  // Release hands the picture over to AddLayer, which becomes its owner.
  if (frame != nullptr && symbols)
    AddLayer(symbols->GetImageByName(frame).Release());
}

const char* CBorderedImg::FrameName(int frameKind)
{
  static const char* const kFrames[] = {nullptr, "BSMUNIT", "BLGUNIT", "BSMUNIT", "BBUILD", "BSMUNIT"};
  return frameKind >= 0 && frameKind < static_cast<int>(std::size(kFrames)) ? kFrames[frameKind] : nullptr;
}

void CBorderedImg::AddLayer(ITransImage* image)
{
  if (image == nullptr)
    return;
  m_layers.emplace_back(image);
  m_width = std::max(m_width, image->GetWidth());
  m_height = std::max(m_height, image->GetHeight());
}

CBorderedImg* CBorderedImg::Create(int frameKind, ITransImage* image)
{
  auto* bordered = new CBorderedImg(frameKind);
  bordered->AddLayer(image);
  return bordered;
}

void CBorderedImg::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  for (const OwnerPtr<ITransImage>& layer : m_layers)
  {
    // A layer 55 wide in a box 60 wide starts 2 columns in, as 5 / 2 rounds down, leaving 3 on the
    // right.
    const POINT at{position.x + (m_width - layer->GetWidth()) / 2,
                   position.y + (m_height - layer->GetHeight()) / 2};
    layer->DrawToBits(pixels, target, at, clip);
  }
}

void CBorderedImg::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  DrawTransImage(*this, display, position, clip);
}

bool CBorderedImg::IsValid()
{
  return std::all_of(m_layers.begin(), m_layers.end(),
                     [](const OwnerPtr<ITransImage>& l) { return l->IsValid(); });
}
