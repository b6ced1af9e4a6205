#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <memory>

class CButtonIntHandler;
class CEraseBgHandler;

// A popup that reports one event and waits for "BTN_OK" (also Enter and
// Esc), then calls the confirm handler its opening task gave it. A handler
// used once is given up first, so that the task may close the popup from
// it; a kept one is called at every confirmation. Without a handler the
// confirmation closes the popup.
class CEventPopup : public CKelPopupInterf
{
public:
  enum class Handler
  {
    kOnce,
    kKept
  };

  CEventPopup(const char* dialogName, ITask* openingTask, CPhase* phase, CButtonIntHandler* onConfirm,
              Handler use);
  ~CEventPopup() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnOk();

protected:
  // A new painter of the popup's background for one control.
  CEraseBgHandler* NewEraser();
  // The right button on the picture opens the subject's encyclopedia page.
  void SetPicturePage(const char* picture, const CKelmoraID& subject);

private:
  void OnPictureRightClick(std::uint32_t message, const char* name);

  std::unique_ptr<CButtonIntHandler> m_confirm;
  CKelmoraID m_pageSubject;
  Handler m_use;
  bool m_confirmed = false;
};
