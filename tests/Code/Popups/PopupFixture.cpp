/*
 * Sets up and tears down what the popup tests stand on, and answers whether a listener is still
 * registered. The constructor hands the dialogs and the system palette to the interface utilities,
 * loads the popup script, then builds the client over the headless host and the phase over the
 * client. The destructor releases these in the opposite order. The two probes share that client
 * and leave its listener lists as they found them.
 */
#include "PopupFixture.h"

#include "Client/Session/CCommandQueue.h"
#include "Client/Session/CKelClientNotifier.h"
#include "Engine/Display/SystemPalette.h"
#include "Interface/Utils/InterfUtils.h"

namespace zvtest
{
// The raw string keeps its tabs and line breaks as typed. In DLG_DIPLO_BOX, BTN_OK2 and BTN_OK
// take the same place, 8,124 to 104,148.
const char* const kPopupScript = R"(DIALOG	DLG_PROBE,0,0,200,100,1,BACK1
BEGIN
	TEXT	TXT_INFO,10,10,190,60,0,0,0,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	BUTTON	BTN_OK,80,70,100,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_MESSAGE_BOX,0,0,200,100,1,BACK1
BEGIN
	TEXT	TXT_INFO,10,10,190,60,0,0,0,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	BUTTON	BTN_OK,80,70,100,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_YES,40,70,60,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_NO,140,70,160,80,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_BEGIN_TURN,0,0,480,256,1,BACK1
BEGIN
	BUTTON	BTN_OK,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0
	TEXT	TXT_TURN_NUMBER,108,8,268,28,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INCOME,272,8,432,28,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	IMAGE	IMG_GOLD_1,8,36,72,100,,,0,0,0
	IMAGE	IMG_ORANGE_1,76,36,140,100,,,0,0,0
	IMAGE	IMG_BLANC_1,144,36,208,100,,,0,0,0
	IMAGE	IMG_JAUNE_1,212,36,276,100,,,0,0,0
	IMAGE	IMG_ROUGE_1,280,36,344,100,,,0,0,0
	TEXT	TXT_INCOME_GOLD,8,104,168,124,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INCOME_ORANGE,172,104,332,124,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INCOME_ROUGE,8,128,168,148,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INCOME_JAUNE,172,128,332,148,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_INCOME_BLANC,8,152,168,172,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_OBJECTIVE,172,152,472,216,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
END

DIALOG	DLG_CAPTURE_CITY,0,0,480,140,1,BACK1
BEGIN
	IMAGE	IMG_FACE,8,8,72,72,,,0,0,0
	TEXT	TXT_MESSAGE,76,8,376,72,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	BUTTON	BTN_OK,8,76,104,100,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_ITEM,0,0,480,324,1,BACK1
BEGIN
	TEXT	TXT_ITEM,8,8,168,28,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	TEXT	TXT_TITLE,172,8,332,28,224,208,160,0,0,0,HCENTER_ALIGN,TOP_ALIGN
	IMAGE	IMG_ITEM,336,8,400,72,,,0,0,0
	BUTTON	BTN_OK,8,76,104,100,BTN_N,BTN_H,BTN_P,BTN_D,,0
END

DIALOG	DLG_DIPLO_BOX,0,0,480,160,1,BACK1
BEGIN
	TEXT	TXT_MESSAGE,8,8,336,112,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN
	IMAGE	IMG_FACE,344,8,472,152,,,0,0,0
	BUTTON	BTN_OK2,8,124,104,148,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_OK,8,124,104,148,BTN_N,BTN_H,BTN_P,BTN_D,,0
	BUTTON	BTN_CANCEL,112,124,208,148,BTN_N,BTN_H,BTN_P,BTN_D,,0
END
)";

PopupFixture::PopupFixture() : DialogFixture(true)
{
  std::uint8_t palette[1024];
  GetSystemPalette(palette);
  InitInterfUtils(m_dialogs.get(), palette);
  SetInterfErrorOutput(false, m_log.get());
  Load(kPopupScript);
  // The client comes before the phase, which is built on the bare pointer to it.
  m_client = std::make_unique<CKelClient>(&m_host);
  m_phase = std::make_unique<CTestPhase>(m_client.get());
}

PopupFixture::~PopupFixture()
{
  // The phase goes first because it was given the client's pointer.
  m_phase.reset();
  m_client.reset();
  // The dialogs belong to the base class and outlive this body, so the utilities are detached from
  // them here, before the base destructor runs.
  InitInterfUtils(nullptr, nullptr);
}

bool PopupFixture::HearsObjects(CNotifyClient* listener)
{
  // Adding answers false for a listener already listed; a probe added here
  // is taken off again.
  CKelClientNotifier* notifier = m_client->GetNotifier();
  if (notifier->AddObjectListener(listener))
  {
    notifier->RemoveObjectListener(listener);
    return false;
  }
  return true;
}

// Works as HearsObjects does, through the command queue: an accepted add means the listener was
// not there, so it is removed again and the answer is false.
bool PopupFixture::HearsCommands(CNotifyCommand* listener)
{
  CCommandQueue* queue = m_client->GetCommandQueue();
  if (queue->AddNotify(listener))
  {
    queue->RemoveNotify(listener);
    return false;
  }
  return true;
}
}
