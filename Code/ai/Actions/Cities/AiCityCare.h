#pragma once

class CAiIsometric;
class CKelStack;
class CKelmoraID;
struct CAiCandidate;

// What a stack does in an own city: heal and revive its units with the
// bank (the cost spent from the candidate's budget), and, when asked, take
// the garrison's better units.
void CareInCity(CAiIsometric& manager, const CKelStack& stack, const CAiCandidate& candidate,
                const CKelmoraID& city, bool exchange);
// The city holds a stack other than this one.
bool HoldsOtherStack(CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& city);
