/*
 * Shows a centred picture on a plain background and counts steps. The constructor takes the first
 * step itself, so the picture is in place before the caller shows the screen; later steps only
 * raise the position.
 */
#include "App/Startup/CProgressGlob.h"

#include "App/Shell/CKelmora.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CAutoDialog.h"

CProgressGlob::CProgressGlob(const RECT& screen) : CInterface(nullptr, screen)
{
  const RECT area{0, 0, screen.right - screen.left, screen.bottom - screen.top};
  m_picture = new CPictureInterf(this, area, nullptr);
  m_picture->SetFillColor(0);
  AddChild(m_picture);
  Step();
}

CProgressGlob::~CProgressGlob() = default;

void CProgressGlob::Step()
{
  // Setting the position back to 0 makes the next step load and place the picture again.
  if (m_position == 0)
  {
    // An interface image, whichever scripts are current.
    CAutoDialog* interf = CKelmora::GetInstance().GetInterfDialogs();
    ITransImage* image = interf ? interf->LoadImage("LOADING", "CProgressGlob") : nullptr;
    const RECT& area = m_picture->GetRect();
    if (image)
    {
      const int width = area.right - area.left;
      const int height = area.bottom - area.top;
      // Half of the space left over on each axis: a 200 x 100 picture in an 800 x 600 area is
      // placed at (300, 250). A picture larger than the area gets a negative offset and is cut
      // evenly on both sides.
      m_picture->SetImageOffset(POINT{(width - image->GetWidth()) / 2, (height - image->GetHeight()) / 2});
    }
    m_picture->SetImage(image);
    m_picture->Invalidate();
  }
  ++m_position;
}
