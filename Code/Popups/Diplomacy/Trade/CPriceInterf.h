#pragma once

#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>

class CEraseBgHandler;
class CKelmoraID;
class CPhaseGame;
class ITransImage;

// The base of the popups where the player names an amount of gold for
// another player: the amount with its up and down buttons, the two lords
// (this player left, the other right), the information and action texts,
// and the maximum.
class CPriceInterf : public CKelPopupInterf
{
public:
  CPriceInterf(const char* dialogName, ITask* openingTask, CPhaseGame* phase);
  ~CPriceInterf() override;

  // The amount within the maximum, never shown below one step.
  virtual void SetAmount(int amount);
  virtual void OnAmountOk() = 0;
  // Right button on the lords and on the traded thing.
  virtual void OnFace1RightButton(std::uint32_t message);
  virtual void OnFace2RightButton(std::uint32_t message);
  virtual void OnItemRightButton(std::uint32_t message);

  // A shown amount above the new maximum comes down to it.
  void SetMaximum(int value);
  int GetMaximum() const { return m_maximum; }
  int GetAmount() const { return m_amount; }
  void SetInfo(const char* text);
  void SetAction(const char* text);
  // Both taken; each shown in a small frame.
  void SetFaces(ITransImage* left, ITransImage* right);
  // Taken; shown as it is.
  void SetItemImage(ITransImage* image);

  void OnUp();
  void OnDown();

protected:
  CPhaseGame* GetGamePhase() const { return m_phase; }
  // The amount the up and down buttons move by.
  virtual int GetStep() const;
  // Shows the amount as it stands, with no rule applied.
  void ShowAmount(int amount);
  // The player's page in the encyclopedia on the right button.
  void ShowPage(std::uint32_t message, const CKelmoraID& subject);
  CEraseBgHandler* NewEraser();

private:
  void OnOkButton();
  void OnCancel();
  void OnPictureRightButton(std::uint32_t message, const char* name);

  CPhaseGame* m_phase;
  int m_maximum = 0;
  int m_amount = 0;
};
