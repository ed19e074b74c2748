/*
 * Puts a shim in front of SQLite's default file system that passes calls on to the real one, but
 * can make chosen syncs and removals fail, run a callback at a journal's opening or a lock wait,
 * and count the waits. Connections opened on the default file system while a DiskFaults lives go
 * through it. Its state is global to the process, so only one such object may live at a time.
 */
#include "support/DiskFaults.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace kestrin::test {

namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;
// An armed fault stays armed: each matching operation fails until Arm is called again.
DiskFault armed = DiskFault::None;
int struck = 0;
std::function<void()> atJournalOpen;
std::function<void()> atWait;
int waits = 0;
long long waited = 0;

// A file of the shim: its methods first, as SQLite expects, then the file of
// the real file system.
struct ShimFile {
  // Must stay the first member: SQLite's sqlite3_file pointer and the ShimFile pointer are cast
  // into each other and need the same address.
  sqlite3_file Base;
  // Allocated by Open and freed by Close.
  sqlite3_file* Real;
  // Remembered from the opening flags, because a later sync is not told what kind of file it works
  // on.
  bool Journal;
  bool Wal;
};

sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->Real; }

// Counts as well as asks, so it is called only where the failure is then really returned.
bool Strikes(DiskFault fault) {
  if (armed != fault) return false;
  ++struck;
  return true;
}

int Close(sqlite3_file* file) {
  sqlite3_file* underlying = RealOf(file);
  const int status = underlying->pMethods->xClose(underlying);
  std::free(underlying);
  return status;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return RealOf(file)->pMethods->xRead(RealOf(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  return RealOf(file)->pMethods->xWrite(RealOf(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return RealOf(file)->pMethods->xTruncate(RealOf(file), size);
}
int Sync(sqlite3_file* file, int flags) {
  const auto* shim = reinterpret_cast<ShimFile*>(file);
  // A file that is neither a write-ahead log nor a main journal counts as the database. A struck
  // sync returns its error without reaching the real file.
  if (shim->Wal) {
    if (Strikes(DiskFault::WalSync)) return SQLITE_IOERR_FSYNC;
  } else if (Strikes(shim->Journal ? DiskFault::JournalSync : DiskFault::DatabaseSync)) {
    return SQLITE_IOERR_FSYNC;
  }
  return RealOf(file)->pMethods->xSync(RealOf(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return RealOf(file)->pMethods->xFileSize(RealOf(file), size);
}
int Lock(sqlite3_file* file, int level) { return RealOf(file)->pMethods->xLock(RealOf(file), level); }
int Unlock(sqlite3_file* file, int level) { return RealOf(file)->pMethods->xUnlock(RealOf(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) {
  return RealOf(file)->pMethods->xCheckReservedLock(RealOf(file), held);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return RealOf(file)->pMethods->xFileControl(RealOf(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return RealOf(file)->pMethods->xSectorSize(RealOf(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return RealOf(file)->pMethods->xDeviceCharacteristics(RealOf(file));
}
// The shared memory of a write-ahead log, passed through.
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
  return RealOf(file)->pMethods->xShmMap(RealOf(file), page, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return RealOf(file)->pMethods->xShmLock(RealOf(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { RealOf(file)->pMethods->xShmBarrier(RealOf(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return RealOf(file)->pMethods->xShmUnmap(RealOf(file), deleteFlag);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // The callback is taken out before it runs, so a journal that it opens itself does not call it
  // again.
  if ((flags & SQLITE_OPEN_MAIN_JOURNAL) != 0 && atJournalOpen) std::exchange(atJournalOpen, {})();
  auto* opened = reinterpret_cast<ShimFile*>(file);
  // SQLite calls xClose after a failed open only if the methods are set; null keeps it from
  // closing a file that never opened.
  opened->Base.pMethods = nullptr;
  // The real file system states how much room its file needs. Zeroed memory lets the methods
  // pointer be tested below even if the real open left it alone.
  opened->Real = static_cast<sqlite3_file*>(std::calloc(1, static_cast<std::size_t>(real->szOsFile)));
  if (opened->Real == nullptr) return SQLITE_NOMEM;
  const int status = real->xOpen(real, name, opened->Real, flags, outFlags);
  // With no methods there is nothing to close, so the memory is freed here. If they are set, even
  // with an error status, Close will free it.
  if (opened->Real->pMethods == nullptr) {
    std::free(opened->Real);
    return status;
  }
  opened->Journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
  opened->Wal = (flags & SQLITE_OPEN_WAL) != 0;
  opened->Base.pMethods = &methods;
  return status;
}

// SQLite removes the journal with the folder's sync (syncDir) at a commit
// under synchronous EXTRA: the journal's removal is the commit point.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  // Fails before the real removal, so the file stays on disk.
  if (Strikes(DiskFault::JournalRemoval)) return SQLITE_IOERR_DELETE;
  const bool folderFails = syncDir != 0 && armed == DiskFault::FolderSyncAfterJournalRemoval;
  // The file really goes, but without the folder's sync; the error is reported only if the removal
  // succeeded. A failed removal returns its own status and counts no strike.
  const int status = real->xDelete(real, name, folderFails ? 0 : syncDir);
  if (status == SQLITE_OK && folderFails && Strikes(DiskFault::FolderSyncAfterJournalRemoval))
    return SQLITE_IOERR_DIR_FSYNC;
  return status;
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  return real->xAccess(real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}
// A connection's wait for another's lock is a run of short sleeps.
int Sleep(sqlite3_vfs*, int microseconds) {
  ++waits;
  // Adds the time asked for: sleeps of 1000 and 2000 microseconds give two waits and 3000 waited.
  waited += microseconds;
  // Runs before the real sleep, so a lock released here is already free when the connection wakes.
  if (atWait) std::exchange(atWait, {})();
  return real->xSleep(real, microseconds);
}

}  // namespace

DiskFaults::DiskFaults() {
  // Must come before the shim is registered, or the shim would find itself and forward to itself.
  real = sqlite3_vfs_find(nullptr);
  // Version 2 of the file methods: with the shared memory of a write-ahead log.
  methods = {};
  methods.iVersion = 2;
  methods.xShmMap = ShmMap;
  methods.xShmLock = ShmLock;
  methods.xShmBarrier = ShmBarrier;
  methods.xShmUnmap = ShmUnmap;
  methods.xClose = Close;
  methods.xRead = Read;
  methods.xWrite = Write;
  methods.xTruncate = Truncate;
  methods.xSync = Sync;
  methods.xFileSize = FileSize;
  methods.xLock = Lock;
  methods.xUnlock = Unlock;
  methods.xCheckReservedLock = CheckReservedLock;
  methods.xFileControl = FileControl;
  methods.xSectorSize = SectorSize;
  methods.xDeviceCharacteristics = DeviceCharacteristics;
  // The rest of the file system (randomness, time, the last error,
  // the loading of extensions) is the real one's.
  shim = *real;
  // SQLite allocates this many bytes for each file it opens. The real file needs no share of them,
  // as Open allocates it separately.
  shim.szOsFile = static_cast<int>(sizeof(ShimFile));
  shim.zName = "kestrin-disk-faults";
  // The copied link belongs to the real file system's place in SQLite's list.
  shim.pNext = nullptr;
  shim.xOpen = Open;
  shim.xDelete = Delete;
  shim.xAccess = Access;
  shim.xFullPathname = FullPathname;
  shim.xSleep = Sleep;
  armed = DiskFault::None;
  struck = 0;
  atJournalOpen = {};
  atWait = {};
  waits = 0;
  waited = 0;
  // The 1 makes the shim the default.
  sqlite3_vfs_register(&shim, 1);
}

DiskFaults::~DiskFaults() {
  atJournalOpen = {};
  atWait = {};
  sqlite3_vfs_unregister(&shim);
  // Registering it again, though it is still known to SQLite, makes it the default once more.
  sqlite3_vfs_register(real, 1);
}

// Also restarts the count, so Struck speaks of the latest arming only; the wait counters run on.
void DiskFaults::Arm(DiskFault fault) {
  armed = fault;
  struck = 0;
}

int DiskFaults::Struck() const { return struck; }

// Holds one callback: a second call replaces one that has not run yet.
void DiskFaults::AtNextJournalOpen(std::function<void()> meanwhile) { atJournalOpen = std::move(meanwhile); }

void DiskFaults::AtNextWait(std::function<void()> meanwhile) { atWait = std::move(meanwhile); }

int DiskFaults::Waits() const { return waits; }

long long DiskFaults::WaitedMicroseconds() const { return waited; }

}  // namespace kestrin::test
