#pragma once

#include "Engine/Images/CImageRleProxy.h"

// A span-coded image drawn through a colour table (a copy taken when made).
class CImageRleProxyFade : public CImageRleProxy
{
public:
  CImageRleProxyFade(const CImageProxy& image, const uint8_t table[256]);

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;

private:
  uint8_t m_table[256];
};
