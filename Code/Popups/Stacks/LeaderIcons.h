#pragma once

#include <memory>
#include <vector>

class CKelStack;
class IKelmoraObjectMap;
class ITransImage;

// The icons of the abilities of the stack's leader, in place of those the
// list held; none without a created stack or a leader.
void FillStackLeaderIcons(const CKelStack* stack, const IKelmoraObjectMap* map,
                          std::vector<std::unique_ptr<ITransImage>>& icons);
