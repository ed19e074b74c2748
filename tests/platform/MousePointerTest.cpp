// The busy pointer: scopes that nest, and the normal pointer while a message
// box or a modal dialog is up.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"

namespace kestrin {
namespace {

// What the pointer showed at each look: "busy" or "normal".
using Looks = std::vector<std::string>;

// The state is sampled at the moment of the call, so where a call stands among the scopes and
// windows decides what it records.
void Look(Looks& looks) { looks.push_back(PointerIsBusy() ? "busy" : "normal"); }

struct PointerCase {
  const char* Label;
  // Runs the scopes and windows, looking at the pointer at chosen moments.
  std::function<void(Looks&)> Run;
  // One entry for each look, in the order the looks happen, those made from window callbacks
  // included. Adding or moving a look in Run means changing this list too.
  Looks Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a failing
// case; without it the parameter would be shown as raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.Label; }

class BusyPointerTest : public ::testing::TestWithParam<PointerCase> {};

TEST_P(BusyPointerTest, ShowsWhatTheWorkAndTheWindowsAskFor) {
  // Both scripts are set up before the run and last until the test body ends, so they outlive the
  // windows the case opens.
  ScriptedMessages messages;
  ModalScript modals;
  Looks looks;
  GetParam().Run(looks);
  // Comparing whole vectors checks number and order as well: a callback that never ran leaves the
  // list short and fails the case.
  EXPECT_EQ(looks, GetParam().Expected);
  // One pointer, not a stack: nothing is left over once every scope ended.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A message box shown while the pointer is looked at from its box.
void ShowLookedAtMessage(Looks& looks) {
  ScriptedMessages messages;
  // The look is taken from inside the show callback, because after ShowMessage returns the pointer
  // could only be seen as it is without the box.
  messages.OnShow([&looks](const ShownMessage&) { Look(looks); });
  ShowMessage(QStringLiteral("text"), kStyleExclamation, QStringLiteral("title"));
}

// A modal dialog that runs action while it is up.
void RunDialog(const std::function<void()>& action) {
  ModalScript script;
  // Queued before RunModal, which needs the action at hand while the dialog is up. The action is
  // held by reference, so it must not be used after this function returns.
  script.Queue([&action](QDialog&) { action(); });
  QDialog dialog;
  RunModal(dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyPointerTest,
    ::testing::Values(PointerCase{"an inner scope's end keeps the outer one busy",
                                  [](Looks& looks) {
                                    Look(looks);
                                    {
                                      // The scope needs a name: an unnamed temporary would end at
                                      // its semicolon, before the look.
                                      const BusyPointer outer;
                                      Look(looks);
                                      {
                                        const BusyPointer inner;
                                        Look(looks);
                                      }
                                      // The inner scope has ended but the outer has not, so the
                                      // fourth look still expects "busy".
                                      Look(looks);
                                    }
                                    Look(looks);
                                  },
                                  {"normal", "busy", "busy", "busy", "normal"}},
                      PointerCase{"a message inside a scope shows the normal pointer",
                                  [](Looks& looks) {
                                    {
                                      const BusyPointer busy;
                                      ShowLookedAtMessage(looks);
                                      // The box is gone and the scope still runs, so "busy" must
                                      // have come back without a new scope.
                                      Look(looks);
                                    }
                                    Look(looks);
                                  },
                                  {"normal", "busy", "normal"}},
                      PointerCase{"a message without a scope leaves the pointer normal",
                                  [](Looks& looks) {
                                    ShowLookedAtMessage(looks);
                                    Look(looks);
                                  },
                                  {"normal", "normal"}},
                      PointerCase{"a modal dialog inside a scope shows the normal pointer, its own work busy",
                                  [](Looks& looks) {
                                    {
                                      const BusyPointer busy;
                                      RunDialog([&looks] {
                                        Look(looks);
                                        {
                                          const BusyPointer dialogWork;
                                          Look(looks);
                                          ShowLookedAtMessage(looks);
                                          Look(looks);
                                        }
                                        // dialogWork has ended while the dialog is still up, so
                                        // the fifth look expects "normal" although the outer scope
                                        // is alive; the sixth, after the dialog, expects "busy".
                                        Look(looks);
                                      });
                                      Look(looks);
                                    }
                                    Look(looks);
                                  },
                                  {"normal", "busy", "normal", "busy", "normal", "busy", "normal"}},
                      PointerCase{"a scope begun in a dialog that outlives it keeps the pointer busy",
                                  [](Looks& looks) {
                                    // An optional lets the scope begin inside the dialog's
                                    // callback and end at a chosen reset, not at a block's end.
                                    std::optional<BusyPointer> afterOk;
                                    RunDialog([&] { afterOk.emplace(); });
                                    Look(looks);
                                    ShowLookedAtMessage(looks);
                                    Look(looks);
                                    // The scope was begun in an earlier dialog, so it does not
                                    // count as this one's own work: the look expects "normal".
                                    RunDialog([&looks] { Look(looks); });
                                    Look(looks);
                                    // Ends the scope here; otherwise it would last until the
                                    // lambda returns and the final look would still be "busy".
                                    afterOk.reset();
                                    Look(looks);
                                  },
                                  {"busy", "normal", "busy", "normal", "busy", "normal"}}));

}  // namespace
}  // namespace kestrin
