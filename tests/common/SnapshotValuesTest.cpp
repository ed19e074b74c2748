// The text forms of a number kept in the Cancel snapshot.

#include <gtest/gtest.h>

#include "common/SnapshotValues.h"

namespace kestrin {
namespace {

struct TextForm {
  const char* typed;
  const char* restored;
};

class StoredTextForm : public ::testing::TestWithParam<TextForm> {};

// Each text goes to a single and back. For example, 0.123456789 comes back with seven significant
// digits, as 0.1234568.
TEST_P(StoredTextForm, ComesBackAsTheSinglesPlainText) {
  EXPECT_EQ(SnapshotText(SnapshotSingle(QString::fromUtf8(GetParam().typed))).toStdString(),
            GetParam().restored);
}

// The cases at the edges: 0.0001 stays plain while 0.00001 takes an exponent, letters after the
// digits are dropped, an empty text counts as 0, and minus zero loses its sign. 1E+39 is beyond
// the largest single, about 3.4E+38, and gives an empty text.
INSTANTIATE_TEST_SUITE_P(Texts, StoredTextForm,
                         ::testing::Values(TextForm{"1.50", "1.5"}, TextForm{"0.00001", "1E-05"},
                                           TextForm{"1E+11", "1E+11"}, TextForm{"1.00E+11", "1E+11"},
                                           TextForm{"5.00E-03", "0.005"}, TextForm{"0.0001", "0.0001"},
                                           TextForm{"1000", "1000"}, TextForm{"0.123456789", "0.1234568"},
                                           TextForm{"12abc", "12"}, TextForm{"", "0"}, TextForm{"-0", "0"},
                                           TextForm{"-2.5", "-2.5"}, TextForm{"1E+39", ""}));

}  // namespace
}  // namespace kestrin
