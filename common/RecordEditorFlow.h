#pragma once
// The steps both record editors take the same way, written once: the load of
// the table, a pick from the name list, the search for the record on show,
// the request a save-conflict dialog's choice makes, a confirmed request
// carried out with the reload it asks for and the restore of the Cancel
// snapshot. What an editor does apart comes in through its view
// (how it draws a name, a stored record, a restore) and its words (the texts
// of its messages); the order of the steps and what a failure leaves on show
// are the flow's.
//
// Nothing that could not be read is shown: a failed reading is reported, the
// editor keeps what it shows, and a list that could not be read is stale, so
// that the next opening reads it again.

#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "common/DatabaseFaults.h"
#include "common/DatabaseRequest.h"
#include "common/InputCheckRecord.h"
#include "common/Messages.h"
#include "common/RecordList.h"
#include "common/RecordSnapshot.h"
#include "common/RecordStore.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"

class QComboBox;

namespace kestrin {

// How a stored record is shown: as a load or a pick shows it, or as the
// reload after a database request does.
enum class RecordDisplay { Picked, Reloaded };

// What a load of the table shows besides the names: the first record, or
// nothing (the editor keeps what it shows).
enum class LoadedRecord { First, None };

// What the flow asks of the editor that shows the record.
template <class Draft>
class RecordEditorView {
 public:
  // Writes the name box's text and the draft's name; the list's entry is
  // chosen afterwards.
  virtual void ShowName(const QString& name) = 0;
  // Draws a stored record into the boxes, its name already shown.
  virtual void ShowRecord(const StoredRecord& record, RecordDisplay display) = 0;
  // After the reload of an empty table, the name box emptied: the boxes
  // keep their texts.
  virtual void ShowNoRecord() = 0;
  // Draws a restored draft into the boxes, its name already shown.
  virtual void ShowRestored(const Draft& draft) = 0;
  // Whether a stored record holds the values on show.
  virtual bool HoldsShown(const StoredRecord& record) const = 0;

 protected:
  ~RecordEditorView() = default;
};

// The texts of an editor's messages. In a text, %1 stands for the record's
// name and %2 for the request's verb ("added to"); an outcome, where there is
// one, is the paragraph that says what became of the values on show.
template <class Draft>
struct RecordEditorWords {
  QString Title;              // the title of the table's messages
  QString ListStaysEmpty;     // after the database's reason, when a load fails
  QString NamesNotReadAgain;  // when a reading of the names alone fails; empty: as a load
  QString PickUnreadable;     // the picked record could not be read
  QString PickGone;           // the picked record no longer bears its name
  QString PickOutcome;
  QString SaveUnsearchable;    // the search of Save failed
  QString DeleteUnsearchable;  // the search of Delete failed
  QString SearchOutcome;
  // Another program removed or renamed the record on show: Save or Delete
  // would otherwise add it again or only take it out of the simulation.
  QString SaveShownGone;
  QString DeleteShownGone;
  // Another program changed the record on show since it was picked: Delete
  // would otherwise take that change for the user's own.
  QString DeleteShownChanged;
  QString WriteFailed;  // a confirmed request's write failed
  QString WriteOutcome;
  QString WrittenDespiteError;  // the write took place, but the disk reported an error at its end
  QString WrittenOutcome;
  QString OriginalValuesShown;  // a deletion from the simulation, before the stored values show
  QString OriginalValuesUnreadable;
  QString ReloadFailed;  // the table could not be read after a write
  QString ReloadOutcome;
  QString (*RequestTitle)(DatabaseRequest) = nullptr;
  // The name a request's messages give the record.
  QString (*RequestName)(const RecordRequest<Draft>&) = nullptr;
};

// A text of the words with the name and the verb written in. Each is written
// as it stands: a name that holds "%2" keeps it. The name is written as a
// message writes one (NameInMessage).
inline QString FilledIn(const QString& text, const QString& name, const QString& verb = QString()) {
  return QString(text).replace(QLatin1String("%2"), verb).replace(QLatin1String("%1"), NameInMessage(name));
}

// What Save or Delete is for: the search of the name on show.
enum class SearchFor { Saving, Deleting };

// Why Delete refuses a record that another program changed since the pick.
inline const QString kRecordChangedSincePick = QStringLiteral(
    "Another program changed the stored record after it was shown: it no longer holds the values that were "
    "picked. The list of stored records will be read again when the window next opens.");

// What the search of Save or Delete found: the stored record a request acts
// on, if there is one, and whether the record stored now holds the values on
// show. The record acted on is the record on show as it was read when it was
// shown, wherever the search finds it (its row, or its name when its row no
// longer bears it and no record equal to it does), so that the write finds
// any change another program made since and writes nothing; else the record
// found.
struct ShownInTable {
  std::optional<StoredRecord> Stored;
  bool HoldsShown = false;
};

template <class Record>
class RecordEditorFlow {
 public:
  using Draft = typename Record::Draft;
  using Request = RecordRequest<Draft>;

  RecordEditorFlow(const QString& connectionName, std::function<QString()> databaseFile,
                   InputCheckRecord& checkRecord, RecordEditorView<Draft>& view,
                   RecordEditorWords<Draft> words)
      : store_(connectionName, std::move(databaseFile)),
        checkRecord_(checkRecord),
        view_(view),
        words_(std::move(words)) {}

  // The editor builds its name box after the flow.
  void SetNameBox(QComboBox& box) { list_ = RecordList(box); }

  DraftStore<Record>& Store() { return store_; }
  const RecordList& List() const { return list_; }
  std::optional<RowId> ShownRow() const { return list_.ShownRow(); }
  // The stored record on show as a load, a pick or a reload read it.
  const std::optional<StoredRecord>& ShownRecord() const { return list_.Shown(); }
  // What shows now was typed: no stored record is on show, whatever its name.
  void MarkTyped() { list_.SetShown(std::nullopt); }
  void SelectShownEntry() const { list_.SelectShownEntry(); }

  // Reads the names and, when asked, the first record, and only then fills
  // the list and shows that record (an empty table empties the name box).
  // A table that cannot be read is reported; the editor keeps what it shows.
  bool Load(LoadedRecord loaded) {
    const bool first = loaded == LoadedRecord::First;
    StoreResult<StoreReload> table = first ? store_.Reload(std::nullopt) : NamesOnly();
    if (!table) {
      list_.MarkStale();
      if (first || words_.NamesNotReadAgain.isEmpty())
        ShowMessage(table.Failure() + words_.ListStaysEmpty, messages::StyleExclamation, words_.Title);
      else
        ReportDatabaseFault(words_.Title, words_.NamesNotReadAgain, table.Failure());
      return false;
    }
    list_.Fill(table->Names);
    if (table->Record)
      ShowStored(*table->Record, RecordDisplay::Picked);
    else if (first)
      view_.ShowName(QString());
    return true;
  }

  // Only a pick from the open list changes the record shown: it reads the
  // picked entry's own record, by the entry's row and its stored name, never
  // by the name box's text, which holds one line of a name's start. A
  // record that no longer bears the name (the table changed behind the
  // list) makes the list be read again and the first record of that exact
  // name be shown; else the name box gets back its text and the boxes keep
  // theirs.
  void Pick(int index) {
    const std::optional<RowId> row = list_.RowAt(index);
    const QString name = list_.NameAt(index);
    if (name.isEmpty() || !row) return;
    StoreResult<StorePick> pick = StorePick{};
    {
      const BusyPointer busy;
      pick = store_.ReadPick(*row, name);
      if (pick && pick->NamesReadAgain) list_.Fill(*pick->NamesReadAgain);
      if (pick && pick->Record) {
        ShowStored(*pick->Record, RecordDisplay::Picked);
        return;
      }
    }
    view_.ShowName(list_.NameBeforePick());
    list_.SelectShownEntry();
    if (!pick) {
      ReportDatabaseFault(words_.Title, FilledIn(words_.PickUnreadable, name), pick.Failure(),
                          words_.PickOutcome);
      return;
    }
    ShowMessage(FilledIn(words_.PickGone, name), messages::StyleExclamation, words_.Title);
  }

  // The request that a save-conflict dialog's choice makes of the values on
  // show: a change acts on the stored record that Save found, a rename adds
  // the values under the new name.
  static Request ChosenRequest(const SaveChoice& choice, const Draft& shown, const StoredRecord& stored) {
    if (choice.Request != DatabaseRequest::Rename) return {DatabaseRequest::Change, shown, stored};
    Request renamed{DatabaseRequest::Rename, shown, std::nullopt};
    Record::SetName(renamed.Values, choice.NewName);
    return renamed;
  }

  // The search of Save and Delete. A table that cannot be searched gives no
  // answer: the fault is reported, and nothing is written. Nor is there one
  // when the stored record on show bears its name no longer and no record
  // does: another program removed or renamed it, which the user is told;
  // the values stay on show, as typed, for a Save to store them anew. Nor
  // for a Delete of the record on show that another program has changed
  // since it was picked: what Delete does goes by what the user did, the
  // values on show against the record as picked, and the stored record no
  // longer is that one.
  std::optional<ShownInTable> FindShown(const Draft& shown, SearchFor purpose) {
    const SearchResult search = SearchShown(shown);
    const bool saving = purpose == SearchFor::Saving;
    if (!search) {
      ReportDatabaseFault(
          words_.Title,
          FilledIn(saving ? words_.SaveUnsearchable : words_.DeleteUnsearchable, Record::NameOf(shown)),
          search.Failure(), words_.SearchOutcome);
      return std::nullopt;
    }
    if (!*search && ShownRecordNamed(Record::NameOf(shown))) {
      list_.MarkStale();
      MarkTyped();
      list_.SelectShownEntry();
      ReportDatabaseFault(
          words_.Title,
          FilledIn(saving ? words_.SaveShownGone : words_.DeleteShownGone, Record::NameOf(shown)),
          kRecordChangedMeanwhile, words_.SearchOutcome);
      return std::nullopt;
    }
    const BusyPointer busy;
    const std::optional<StoredRecord>& now = *search;
    const bool onPick = ActsOnPick(shown, now);
    if (!saving && onPick && !SameRecord(*list_.Shown(), *now, Record::Columns())) {
      list_.MarkStale();
      ReportDatabaseFault(words_.Title, FilledIn(words_.DeleteShownChanged, Record::NameOf(shown)),
                          kRecordChangedSincePick, words_.SearchOutcome);
      return std::nullopt;
    }
    return ShownInTable{onPick ? list_.Shown() : now, now && view_.HoldsShown(*now)};
  }

  // A change or deletion acts on the very record FindShown gave, by its
  // row. A write that fails is reported and nothing is reloaded: the editor
  // keeps what the user typed. A write that took place although the disk
  // reported an error says so, and goes on as any other. Then the table is shown as the request left
  // it: the record added or changed, the stored one after a deletion from
  // the simulation (whose message comes only once its values could be
  // read), the first record after a deletion from the table. A record that
  // cannot be shown after its write is on show no longer: the next Save
  // searches its name afresh.
  void CarryOut(const Request& request) {
    const BusyPointer busy;
    const CarriedOut done = store_.CarryOut(request);
    const QString name = words_.RequestName(request);
    const QString verb = RequestVerb(request.Kind);
    if (!done.WriteFailure.isEmpty()) {
      ReportDatabaseFault(words_.RequestTitle(request.Kind), FilledIn(words_.WriteFailed, name, verb),
                          done.WriteFailure, words_.WriteOutcome);
      return;
    }
    if (!done.Shown) return;
    if (!done.DiskError.isEmpty()) {
      ReportDatabaseFault(words_.RequestTitle(request.Kind), FilledIn(words_.WrittenDespiteError, name, verb),
                          done.DiskError, words_.WrittenOutcome);
    }
    const bool fromSimulation = request.Kind == DatabaseRequest::DeleteFromSimulation;
    std::function<void()> announce;
    if (fromSimulation) {
      announce = [this] {
        ShowMessage(words_.OriginalValuesShown, messages::StyleExclamation,
                    QStringLiteral("Changes Reversed"));
      };
    }
    const StoreResult<std::optional<RowId>> shown = ShowReload(*done.Shown, announce);
    if (shown) return;
    if (!fromSimulation) MarkTyped();
    ReportDatabaseFault(
        words_.Title,
        FilledIn(fromSimulation ? words_.OriginalValuesUnreadable : words_.ReloadFailed, name, verb),
        shown.Failure(), words_.ReloadOutcome);
  }

  // Shows the table as a reload read it: the list, then its record, or an
  // empty name box for an empty table. beforeShowing runs only when the
  // table could be read, and the editor changes only then. Gives the row of
  // the record now on show, or the reason the table could not be read.
  StoreResult<std::optional<RowId>> ShowReload(const StoreResult<StoreReload>& reload,
                                               const std::function<void()>& beforeShowing = {}) {
    if (!reload) {
      list_.MarkStale();
      return StoreResult<std::optional<RowId>>::Failed(reload.Failure());
    }
    if (beforeShowing) beforeShowing();
    list_.Fill(reload->Names);
    if (reload->Record) {
      ShowStored(*reload->Record, RecordDisplay::Reloaded);
    } else {
      view_.ShowName(QString());
      list_.SetShown(std::nullopt);
      view_.ShowNoRecord();
      list_.SelectShownEntry();
    }
    return list_.ShownRow();
  }

  // Puts back what the snapshot holds. What the editor was opened with has
  // passed its checks, or was never checked: no field is at fault any more,
  // and Save To File may write again.
  void Restore(const RecordSnapshot<Draft>& snapshot) {
    {
      const BusyPointer busy;
      list_.SetShown(snapshot.Shown);
      view_.ShowName(Record::NameOf(snapshot.Draft));
      view_.ShowRestored(snapshot.Draft);
      list_.SelectShownEntry();
    }
    checkRecord_.Clear();
  }

 private:
  // The stored record of the name on show, letter case ignored, the record
  // on show and then the name as typed coming first (RowForName).
  SearchResult SearchShown(const Draft& shown) {
    const BusyPointer busy;
    return store_.Search(Record::NameOf(shown), Qt::CaseInsensitive, list_.ShownRow());
  }

  // Whether the stored record on show bears name, as it was read.
  bool ShownRecordNamed(const QString& name) const {
    const std::optional<StoredRecord>& onShow = list_.Shown();
    return onShow && store_.NameOf(*onShow) == name;
  }

  // Whether a request acts on the record on show as it was picked: where the
  // search found its row, or found its name elsewhere while its own row no
  // longer bears it (a record moved by a compaction is equal to it and is
  // taken as found); else it acts on the record found.
  bool ActsOnPick(const Draft& shown, const std::optional<StoredRecord>& found) const {
    const std::optional<StoredRecord>& onShow = list_.Shown();
    if (!onShow || !found) return false;
    if (found->Row == onShow->Row) return true;
    return Record::NameOf(shown) == store_.NameOf(*onShow) && !SameRecord(*onShow, *found, Record::Columns());
  }

  StoreResult<StoreReload> NamesOnly() {
    StoreResult<QList<StoredName>> names = store_.Names();
    if (!names) return StoreResult<StoreReload>::Failed(names.Failure());
    return StoreReload{std::move(*names), std::nullopt};
  }

  void ShowStored(const StoredRecord& record, RecordDisplay display) {
    view_.ShowName(store_.NameOf(record));
    list_.SetShown(record);
    view_.ShowRecord(record, display);
    list_.SelectShownEntry();
  }

  DraftStore<Record> store_;
  InputCheckRecord& checkRecord_;
  RecordEditorView<Draft>& view_;
  RecordEditorWords<Draft> words_;
  RecordList list_;
};

}  // namespace kestrin
