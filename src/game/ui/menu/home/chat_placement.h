#pragma once

#include <cstdint>

// The setting that puts the chat button either in the top bar or on the play page.
namespace ChatPlacement {

bool IsSetting(int id);
bool IsOnPlayPage(int64_t value);
// By the stored value.
bool IsOnPlayPage();

} // namespace ChatPlacement
