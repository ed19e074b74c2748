// The Cancel snapshot's request protocol and the text forms of a stored number.

#include <gtest/gtest.h>

#include "common/SnapshotValues.h"

namespace kestrin {
namespace {

struct TextForm {
  const char* typed;
  const char* restored;
};

class StoredTextForm : public ::testing::TestWithParam<TextForm> {};

TEST_P(StoredTextForm, ComesBackAsTheSinglesPlainText) {
  EXPECT_EQ(RestoredText(StoredNumber(QString::fromUtf8(GetParam().typed))).toStdString(),
            GetParam().restored);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTextForm,
    ::testing::Values(TextForm{"1.50", "1.5"}, TextForm{"0.00001", "1E-05"},
                      TextForm{"1E+11", "1E+11"}, TextForm{"1.00E+11", "1E+11"},
                      TextForm{"5.00E-03", "0.005"}, TextForm{"0.0001", "0.0001"},
                      TextForm{"1000", "1000"}, TextForm{"0.123456789", "0.1234568"},
                      TextForm{"12abc", "12"}, TextForm{"", "0"}, TextForm{"-0", "0"},
                      TextForm{"-2.5", "-2.5"}, TextForm{"1E+39", ""}));

TEST(SnapshotRequests, StoreWinsAndEachRequestIsClearedOnce) {
  SimState sim;
  int stores = 0, restores = 0;
  auto serve = [&] { ServeSnapshotRequest(sim, [&] { ++stores; }, [&] { ++restores; }); };

  serve();
  EXPECT_EQ(stores + restores, 0) << "no request, nothing happens";

  sim.RecordPrev = True;
  sim.RestorePrev = True;
  sim.ErrFlag = True;
  serve();
  EXPECT_EQ(stores, 1);
  EXPECT_EQ(restores, 0) << "a store request does not look at the restore request";
  EXPECT_EQ(sim.RecordPrev, False);
  EXPECT_EQ(sim.RestorePrev, True);
  EXPECT_EQ(sim.ErrFlag, True) << "a store leaves the check flag";

  serve();
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(sim.RestorePrev, False);
  EXPECT_EQ(sim.ErrFlag, False) << "the restored values are at fault no more";
  serve();
  EXPECT_EQ(stores, 1);
  EXPECT_EQ(restores, 1);
}

}  // namespace
}  // namespace kestrin
