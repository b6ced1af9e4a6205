#pragma once

#include <array>

class CAiIsometric;
class CAiStackPlan;
class CKelStack;

// The scorers the isometric manager asks for each stack, in the order of
// its evaluation steps (step 10 has none).
using AiEvaluator = void (*)(CAiIsometric& manager, CKelStack& stack, CAiStackPlan& plan);
extern const std::array<AiEvaluator, 19> kAiEvaluators;
