#pragma once

#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/Kinds/CButtonInst.h"
#include "Interface/Dialogs/Kinds/CEditInst.h"
#include "Interface/Dialogs/Kinds/CImageInst.h"
#include "Interface/Dialogs/Kinds/CLboxInst.h"
#include "Interface/Dialogs/Kinds/CMColLboxInst.h"
#include "Interface/Dialogs/Kinds/CPrototype.h"
#include "Interface/Dialogs/Kinds/CRadioInst.h"
#include "Interface/Dialogs/Kinds/CScrollInst.h"
#include "Interface/Dialogs/Kinds/CSpinInst.h"
#include "Interface/Dialogs/Kinds/CTLboxInst.h"
#include "Interface/Dialogs/Kinds/CTextInst.h"
#include "Interface/Dialogs/Kinds/CToggleInst.h"

// The prototypes of the twelve keywords of a dialog script.
using CDialogProto = TPrototype<CDialogInst>;
using CButtonProto = TPrototype<CButtonInst>;
using CToggleProto = TPrototype<CToggleInst>;
using CRadioProto = TPrototype<CRadioInst>;
using CEditProto = TPrototype<CEditInst>;
using CImageProto = TPrototype<CImageInst>;
using CScrollProto = TPrototype<CScrollInst>;
using CSpinProto = TPrototype<CSpinInst>;
using CTextProto = TPrototype<CTextInst>;
using CLboxProto = TPrototype<CLboxInst>;
using CMColLboxProto = TPrototype<CMColLboxInst>;
using CTLboxProto = TPrototype<CTLboxInst>;
