#pragma once

#include "Interface/Controls/CButtonInterf.h"

#include <memory>

class ITransImage;

// A button drawn from four images: normal, highlighted, pressed, disabled.
class CPictureButton : public CButtonInterf
{
public:
  CPictureButton(CInterface* parent, const RECT& rect, std::int32_t hotKey, CButtonIntHandler* handler,
                 ITransImage* normal, ITransImage* highlighted, ITransImage* pressed, ITransImage* disabled);
  ~CPictureButton() override;

  void Draw(IDisplay* display) override;

protected:
  // Exchanges the normal and highlighted images with the given ones.
  void SwapImages(std::unique_ptr<ITransImage>& normal, std::unique_ptr<ITransImage>& highlighted);

private:
  std::unique_ptr<ITransImage> m_normal;
  std::unique_ptr<ITransImage> m_highlighted;
  std::unique_ptr<ITransImage> m_pressed;
  std::unique_ptr<ITransImage> m_disabled;
};
