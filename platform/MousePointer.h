#pragma once
// The mouse pointer as one program-wide state: busy (the hourglass) or
// normal. Setting busy twice and normal once gives normal, as the windows
// expect; it is not a stack.

namespace kestrin {

void SetBusyPointer();
void SetNormalPointer();
bool PointerIsBusy();

// Busy for the lifetime of the guard: the pointer turns busy when it is made
// and normal when it goes out of scope, on every way out of the block.
class BusyPointer {
 public:
  BusyPointer() { SetBusyPointer(); }
  ~BusyPointer() { SetNormalPointer(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace kestrin
