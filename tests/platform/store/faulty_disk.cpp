/*
 * Puts a layer between SQLite and its default VFS that can make chosen disk operations fail.
 * open() places the real file behind our own in the block SQLite allocates, and the file methods
 * find it there and forward to it. Writes, syncs and truncations first ask FaultyDisk::decide(),
 * which counts them and returns either SQLITE_OK or the error to report. The constructor makes
 * this layer the default VFS and the destructor gives that role back, so connections opened
 * through it have to be closed before the object goes.
 */
#include "faulty_disk.h"

#include <stdexcept>

namespace fb::test {

namespace {

// Our file: SQLite allocates szOsFile bytes; the real VFS's file follows ours in the same block.
struct FaultyFile {
  // Must stay the first member: SQLite only knows the sqlite3_file, and faulty() casts its address
  // back to the whole struct.
  sqlite3_file base;
  sqlite3_file* real;
  // File methods receive no VFS pointer, so each file carries the way back to its disk.
  FaultyDisk* disk;
};

// The constructor stores the FaultyDisk in pAppData.
FaultyDisk* diskOf(sqlite3_vfs* vfs) {
  return static_cast<FaultyDisk*>(vfs->pAppData);
}

FaultyFile* faulty(sqlite3_file* file) {
  return reinterpret_cast<FaultyFile*>(file);
}

sqlite3_file* realFile(sqlite3_file* file) {
  return faulty(file)->real;
}

int close(sqlite3_file* file) {
  const int result = realFile(file)->pMethods->xClose(realFile(file));
  // SQLite takes a null pMethods as a file that is not open.
  file->pMethods = nullptr;
  return result;
}
int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  return realFile(file)->pMethods->xRead(realFile(file), into, amount, offset);
}
int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
  // Any result other than SQLITE_OK, which is 0, is returned before the real file is touched, so a
  // refused write leaves nothing on the disk, not even a part of it.
  if (const int refused = faulty(file)->disk->decide(FaultyDisk::Operation::Write)) {
    return refused;
  }
  return realFile(file)->pMethods->xWrite(realFile(file), from, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int refused = faulty(file)->disk->decide(FaultyDisk::Operation::Truncate)) {
    return refused;
  }
  return realFile(file)->pMethods->xTruncate(realFile(file), size);
}
int sync(sqlite3_file* file, int flags) {
  // A refused sync is not passed on, but the writes before it have already reached the real file.
  if (const int refused = faulty(file)->disk->decide(FaultyDisk::Operation::Sync)) {
    return refused;
  }
  return realFile(file)->pMethods->xSync(realFile(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
  return realFile(file)->pMethods->xFileSize(realFile(file), size);
}
int lock(sqlite3_file* file, int level) {
  return realFile(file)->pMethods->xLock(realFile(file), level);
}
int unlock(sqlite3_file* file, int level) {
  return realFile(file)->pMethods->xUnlock(realFile(file), level);
}
int checkReservedLock(sqlite3_file* file, int* out) {
  return realFile(file)->pMethods->xCheckReservedLock(realFile(file), out);
}
int fileControl(sqlite3_file* file, int op, void* argument) {
  return realFile(file)->pMethods->xFileControl(realFile(file), op, argument);
}
int sectorSize(sqlite3_file* file) {
  return realFile(file)->pMethods->xSectorSize(realFile(file));
}
int deviceCharacteristics(sqlite3_file* file) {
  return realFile(file)->pMethods->xDeviceCharacteristics(realFile(file));
}
// The shared memory calls serve the index of WAL mode. SQLite changes that memory directly, so
// those changes are not counted as writes.
int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return realFile(file)->pMethods->xShmMap(realFile(file), region, size, extend, out);
}
int shmLock(sqlite3_file* file, int offset, int n, int flags) {
  return realFile(file)->pMethods->xShmLock(realFile(file), offset, n, flags);
}
void shmBarrier(sqlite3_file* file) {
  realFile(file)->pMethods->xShmBarrier(realFile(file));
}
int shmUnmap(sqlite3_file* file, int deleteFlag) {
  return realFile(file)->pMethods->xShmUnmap(realFile(file), deleteFlag);
}
// No memory-mapped reads: every page goes through read().
int fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  // A null page together with SQLITE_OK tells SQLite that no mapping is available, and it falls
  // back to xRead.
  return SQLITE_OK;
}
// Nothing to release, because fetch() hands out no pages.
int unfetch(sqlite3_file*, sqlite3_int64, void*) {
  return SQLITE_OK;
}

// Filled by position, so the order has to follow sqlite3_io_methods. Version 3 is the one that
// includes fetch and unfetch. One table serves all files, since what differs between them is kept
// in FaultyFile.
const sqlite3_io_methods kMethods = {
    3,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    fetch,
    unfetch,
};

// The name is passed on as the same pointer, because SQLite keeps further data, such as URI
// parameters, next to it.
int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  FaultyDisk* disk = diskOf(vfs);
  FaultyFile* ours = faulty(file);
  // The first byte after our struct, in the room that szOsFile reserves for the real file.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->disk = disk;
  const int result = disk->real()->xOpen(disk->real(), name, ours->real, flags, outFlags);
  // SQLite calls xClose even after a failed open if pMethods is set. Following the real file here
  // means close() is called exactly when there is something for the real VFS to close.
  file->pMethods = ours->real->pMethods != nullptr ? &kMethods : nullptr;
  return result;
}
// Deletions are neither counted nor refused, and a folder sync done as part of one does not count
// as a Sync.
int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  return diskOf(vfs)->real()->xDelete(diskOf(vfs)->real(), name, syncFolder);
}
int access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return diskOf(vfs)->real()->xAccess(diskOf(vfs)->real(), name, flags, out);
}
int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return diskOf(vfs)->real()->xFullPathname(diskOf(vfs)->real(), name, size, out);
}
int randomness(sqlite3_vfs* vfs, int size, char* out) {
  return diskOf(vfs)->real()->xRandomness(diskOf(vfs)->real(), size, out);
}
int sleep(sqlite3_vfs* vfs, int micros) {
  return diskOf(vfs)->real()->xSleep(diskOf(vfs)->real(), micros);
}
int currentTime(sqlite3_vfs* vfs, double* out) {
  return diskOf(vfs)->real()->xCurrentTime(diskOf(vfs)->real(), out);
}
int lastError(sqlite3_vfs* vfs, int size, char* out) {
  return diskOf(vfs)->real()->xGetLastError(diskOf(vfs)->real(), size, out);
}
int currentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  return diskOf(vfs)->real()->xCurrentTimeInt64(diskOf(vfs)->real(), out);
}

// A full disk gives the same code for every kind of operation, while an I/O error gets the
// extended code that matches the operation.
int refusal(FaultyDisk::Operation operation, FaultyDisk::Error error) {
  if (error == FaultyDisk::Error::DiskFull) {
    return SQLITE_FULL;
  }
  switch (operation) {
    case FaultyDisk::Operation::Write:
      return SQLITE_IOERR_WRITE;
    case FaultyDisk::Operation::Sync:
      return SQLITE_IOERR_FSYNC;
    case FaultyDisk::Operation::Truncate:
      return SQLITE_IOERR_TRUNCATE;
  }
  return SQLITE_IOERR;
}

}  // namespace

// The default VFS is looked up before ours is registered; afterwards the same lookup would return
// ours and the calls would forward to themselves.
FaultyDisk::FaultyDisk() : real_(sqlite3_vfs_find(nullptr)) {
  if (real_ == nullptr) {
    throw std::runtime_error("no default SQLite VFS");
  }
  // Version 2 adds xCurrentTimeInt64 to the methods SQLite may call, which is why that one is
  // filled in below.
  vfs_.iVersion = 2;
  // With 8-byte pointers our part takes 24 bytes, and the real VFS's own size comes on top.
  vfs_.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = kName;
  vfs_.pAppData = this;
  vfs_.xOpen = open;
  vfs_.xDelete = remove;
  vfs_.xAccess = access;
  vfs_.xFullPathname = fullPathname;
  vfs_.xRandomness = randomness;
  vfs_.xSleep = sleep;
  vfs_.xCurrentTime = currentTime;
  vfs_.xGetLastError = lastError;
  vfs_.xCurrentTimeInt64 = currentTimeInt64;
  // SQLite keeps the address of vfs_ in its list, so this object must stay where it is while
  // registered. The 1 makes it the default.
  sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&vfs_);
  // Registering a VFS that is already known is allowed and here just makes it the default again.
  sqlite3_vfs_register(real_, 1);
}

// Leaves an armed fault in place, and its nth is then counted from here.
void FaultyDisk::resetCounts() {
  std::lock_guard lock(mutex_);
  counts_ = {};
}

int FaultyDisk::count(Operation operation) const {
  std::lock_guard lock(mutex_);
  return counts_[static_cast<std::size_t>(operation)];
}

// Replaces any earlier fault, since only one is held at a time. All counts restart, so nth is
// measured from this call; failures_ keeps its total.
void FaultyDisk::arm(Operation operation, int nth, Persistence persistence, Error error) {
  std::lock_guard lock(mutex_);
  counts_ = {};
  armed_ = true;
  operation_ = operation;
  failAt_ = nth;
  persistence_ = persistence;
  error_ = error;
}

// Only stops the failing; the counts go on from where they are.
void FaultyDisk::clear() {
  std::lock_guard lock(mutex_);
  armed_ = false;
}

// Counts every call, including refused ones and those made while nothing is armed. After arm() for
// the 3rd write with Once, writes 1 and 2 pass, write 3 fails and disarms, and write 4 passes.
// With ForGood the fault stays armed, so write 4 and later ones fail as well.
int FaultyDisk::decide(Operation operation) {
  std::lock_guard lock(mutex_);
  const int n = ++counts_[static_cast<std::size_t>(operation)];
  if (!armed_ || operation != operation_ || n < failAt_) {
    return SQLITE_OK;
  }
  if (persistence_ == Persistence::Once) {
    armed_ = false;
  }
  ++failures_;
  return refusal(operation, error_);
}

}  // namespace fb::test
