#pragma once
// The mouse pointer as one program-wide state: busy (the hourglass) or
// normal. Setting busy twice and normal once gives normal, as the windows
// expect; it is not a stack.

namespace kestrin {

void SetBusyPointer();
void SetNormalPointer();
bool PointerIsBusy();

}  // namespace kestrin
