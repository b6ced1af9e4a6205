#pragma once

#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <memory>
#include <string>

class CButtonIntHandler;
class CCmdNobleResultMsg;
class CEraseBgHandler;

// The outcome of a noble's mission, to the player whose noble went and to
// the player it went against: a picture of the action (or of the failure),
// a title naming the action and a description chosen by the action, the
// outcome and the point of view. "BTN_YES", Enter or Esc calls the handler
// the task gave (the popup closes itself without one).
class CNobleResultInterf : public CKelPopupInterf
{
public:
  CNobleResultInterf(ITask* openingTask, CPhase* phase, const CCmdNobleResultMsg& command,
                     CButtonIntHandler* onClose);
  ~CNobleResultInterf() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  const std::string& GetTitle() const { return m_title; }
  const std::string& GetDescription() const { return m_description; }
  void OnYes();

private:
  CEraseBgHandler* NewEraser();

  std::string m_title;
  std::string m_description;
  std::unique_ptr<CButtonIntHandler> m_onClose;
  bool m_closed = false;
};
