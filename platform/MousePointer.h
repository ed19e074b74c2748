#pragma once
// The mouse pointer as one program-wide state: busy (the hourglass) or
// normal, never a stack of pointers.
//
// Work holds a BusyPointer while it runs. Scopes nest: the pointer is busy
// while at least one lives and turns normal when the last one ends, so work
// that calls other work stays busy to its end. A modal window (a message box,
// a dialog run modally, the file dialog) holds a ModalPointer while it is
// open: the person answers it with the normal pointer, whatever work opened
// it, and that work shows busy again once it closes. Inside the modal window
// only the scopes begun there count, so work done in it shows busy as usual.

namespace kestrin {

bool PointerIsBusy();

// Busy for the lifetime of the scope, on every way out of the block.
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  friend class ModalPointer;
  static void ShowPointer();

  // The number of modal windows open when the scope began, or fewer when
  // some of them have closed since.
  int modals_;
};

// Normal for the lifetime of a modal window; held by the code that runs one.
class ModalPointer {
 public:
  ModalPointer();
  ~ModalPointer();
  ModalPointer(const ModalPointer&) = delete;
  ModalPointer& operator=(const ModalPointer&) = delete;
};

}  // namespace kestrin
