#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <memory>

class CPhaseGame;
class CPostTrainingMsgBox;

// The answer of the box after a training: it only closes.
class CPostTrainingInterfHandler
{
public:
  virtual ~CPostTrainingInterfHandler() = default;
  virtual void OnClose(bool accepted, CPostTrainingMsgBox* box) = 0;
};

template <class Owner> class CPostTrainingInterfHandlerTempl : public CPostTrainingInterfHandler
{
public:
  using Method = void (Owner::*)();
  CPostTrainingInterfHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnClose(bool, CPostTrainingMsgBox*) override { (m_owner->*m_method)(); }

private:
  Owner* m_owner;
  Method m_method;
};

// The box that tells what a training bought: the unit's face, its new
// experience beside its next level's, and whether the unit now waits for a
// building, will rise with its next point, or the gold ran out first.
class CPostTrainingMsgBox : public CKelPopupInterf
{
public:
  CPostTrainingMsgBox(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& unitId,
                      CPostTrainingInterfHandler* handler);
  ~CPostTrainingMsgBox() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;

private:
  void OnOk();
  void SetFace();
  void OnFaceRightClick(std::uint32_t message, const char* name);

  CPhaseGame* m_phase;
  CKelmoraID m_unitId;
  std::unique_ptr<CPostTrainingInterfHandler> m_handler;
};
