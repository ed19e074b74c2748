#pragma once
// What the tests that build every window stand on: a computed case, a fresh
// database, the stores the database dialogs read and write through, and
// doubles for the boxes and dialogs a window may show while it loads.

#include <QString>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "chemical/ChemicalStore.h"
#include "environment/EnvironmentStore.h"
#include "platform/DataConnection.h"
#include "platform/DataConnectionTempDb.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "results/ResultsSupport.h"

namespace kestrin::test {

struct RecordWindowsProgram {
  explicit RecordWindowsProgram(const std::string& caseName) : output(caseName) {
    App().DatabasePath = db.Path().toStdString();
  }
  WindowContext& App() { return output.App; }

  // The first stored record of a table, as an editor's search hands it on.
  StoredRecord FirstRecord(const QString& table) {
    DataConnection data(DataConnection::UniqueName(QStringLiteral("RecordWindowsFirst")));
    data.Bind(QString::fromStdString(App().DatabasePath), table);
    const std::optional<StoredRecord> record = data.ReadRecord(1);
    EXPECT_TRUE(record.has_value()) << data.Error().toStdString();
    return record.value_or(StoredRecord{});
  }

  testing::TempDatabase db;
  OutputContext output;
  ScriptedMessages messages;
  ModalScript modals;
  // The chemical editor's store, which its database dialogs read through.
  ChemicalStore chemicals{DataConnection::UniqueName(QStringLiteral("RecordWindowsChemicals")),
                          [this] { return QString::fromStdString(App().DatabasePath); }};
  // The environment editor's store, which its save-conflict dialog searches.
  EnvironmentStore environments{DataConnection::UniqueName(QStringLiteral("RecordWindowsEnvironments")),
                                [this] { return QString::fromStdString(App().DatabasePath); }};
};

}  // namespace kestrin::test
