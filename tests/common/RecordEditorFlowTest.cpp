// The messages of the record editors' flow write the record's name as the
// user typed it: a name may hold a percent sign, and a text may name nothing.

#include "common/RecordEditorFlow.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

struct FilledCase {
  const char* Text;
  const char* Name;
  const char* Expected;
};

TEST(RecordEditorFlowTest, WritesTheNameAndTheVerbAsTheyStand) {
  const FilledCase cases[] = {
      {"The chemical \"%1\" could not be %2 the table.", "Benzene",
       "The chemical \"Benzene\" could not be added to the table."},
      {"The chemical \"%1\" could not be %2 the table.", "Acid %2 50%",
       "The chemical \"Acid %2 50%\" could not be added to the table."},
      {"The chemical \"%1\" could not be %2 the table.", "Mix %1",
       "The chemical \"Mix %1\" could not be added to the table."},
      {"The request has been carried out.", "Benzene", "The request has been carried out."},
  };
  for (const FilledCase& c : cases) {
    EXPECT_EQ(FilledIn(QString::fromUtf8(c.Text), QString::fromUtf8(c.Name), QStringLiteral("added to")),
              QString::fromUtf8(c.Expected))
        << c.Name;
  }
}

}  // namespace
}  // namespace kestrin
