#pragma once
// Whether the inputs are at fault, as the input checks last found: Save To
// File refuses while they are. The checks themselves only return what they
// found; the window that ran them reports here.

namespace kestrin {

// One record for every window, and the last report wins, whichever window
// made it. A window clears it when it starts its checks (OK, Save), when its
// Cancel puts back what it showed at the opening, and (the chemical editor)
// when it loads; it reports a fault when its checks end on one. So a fault
// found in one window stands until a window clears the record: after a
// failed check in the New Chemical dialog, its Cancel leaves the fault, and
// the chemical editor's OK or Cancel clears it.
class InputCheckRecord {
 public:
  void ReportFault() { hasFault_ = true; }
  void Clear() { hasFault_ = false; }
  bool HasFault() const { return hasFault_; }

 private:
  bool hasFault_ = false;
};

}  // namespace kestrin
