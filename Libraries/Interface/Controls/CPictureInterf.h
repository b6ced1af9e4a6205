#pragma once

#include "Interface/CInterface.h"

#include <cstdint>
#include <memory>
#include <string>

class CEraseBgHandler;
class CPictureDblClickHandler;
class CPictureRClickHandler;
class ITransImage;

// A picture: an image over a fill colour or a painted background, with
// optional right-click and double-click handlers. Its children are not drawn.
class CPictureInterf : public CInterface
{
public:
  CPictureInterf(CInterface* parent, const RECT& rect, ITransImage* image);
  ~CPictureInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;

  // Takes the image (null removes it); no redraw.
  void SetImage(ITransImage* image);
  ITransImage* GetImage() const { return m_image.get(); }
  void SetImageOffset(const POINT& offset) { m_offset = offset; }
  const POINT& GetImageOffset() const { return m_offset; }
  void SetFillColor(std::uint32_t colour) { m_fillColour = colour; }
  void SetEraseBgHandler(CEraseBgHandler* handler);
  void SetRClickHandler(CPictureRClickHandler* handler, const char* name);
  void SetDblClickHandler(CPictureDblClickHandler* handler, const char* name);

private:
  std::unique_ptr<ITransImage> m_image;
  std::uint8_t m_fillIndex = 0;
  std::uint32_t m_fillColour = 0;
  std::unique_ptr<CEraseBgHandler> m_erase;
  std::unique_ptr<CPictureRClickHandler> m_rightClick;
  std::string m_rightClickName;
  std::unique_ptr<CPictureDblClickHandler> m_doubleClick;
  std::string m_doubleClickName;
  std::uint32_t m_lastClickTime = 0;
  POINT m_offset;
};
