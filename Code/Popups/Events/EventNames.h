#pragma once

#include <string>

class CKelmoraID;
class IKelmoraObjectMap;

// The name of the stack's leader; empty when the stack or its leader is
// not known.
std::string StackLeaderName(const IKelmoraObjectMap* map, const CKelmoraID& stack);
