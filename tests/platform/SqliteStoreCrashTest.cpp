// Kills a process in the middle of its saves and checks that a complete save always survives.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/SqliteStore.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_purge_allocator();
#endif

using platform::SqliteStore;
using platform::StoreList;
using platform::StoreValue;
namespace fs = std::filesystem;

namespace {

// Save number k: four records that all carry k, big enough to span several database pages,
// so a write cut short would show up as a mix of two saves.
StoreValue stateOf(int k) {
  StoreList records;
  for (int r = 0; r < 4; ++r) {
    StoreList repeated(static_cast<std::size_t>(k % 7 + 1), StoreValue(k));
    std::string fill(600 + static_cast<std::size_t>((k + r) % 5) * 500,
                     static_cast<char>('a' + k % 26));
    records.push_back(StoreList{"r" + std::to_string(r), StoreList{"k", "list", "fill"},
                                StoreList{k, std::move(repeated), std::move(fill)}});
  }
  return StoreValue(std::move(records));
}

// The k of a save, -1 when the value is not shaped like one.
int savedK(const StoreValue& v) {
  const StoreList* records = v.list();
  if (!records || records->empty()) return -1;
  const StoreList* first = (*records)[0].list();
  if (!first || first->size() != 3) return -1;
  const StoreList* values = (*first)[2].list();
  if (!values || values->empty() || !(*values)[0].isNumber()) return -1;
  return static_cast<int>(*(*values)[0].number());
}

[[noreturn]] void saveForever(const std::string& folder, int ackFd) {
  SqliteStore store(folder);
  std::optional<StoreValue> last = store.read("game");
  int k = last ? savedK(*last) : 0;
  for (;;) {
    ++k;
    if (!store.write("game", stateOf(k))) _exit(3);
    const char ack = 1;
    if (::write(ackFd, &ack, 1) != 1) _exit(4);
  }
}

}  // namespace

TEST(SqliteStoreCrashTest, KilledWriterAlwaysLeavesOneCompleteSave) {
  std::string pattern = (fs::path(::testing::TempDir()) / "sqliteCrashXXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string folder = pattern;
  std::mt19937 rng(20261227);

  int known = 0;           // the last save restored; each round completes at least one more
  int killedMidWrite = 0;  // rounds that left an unfinished transaction behind
  for (int round = 0; round < 250; ++round) {
#if defined(__SANITIZE_ADDRESS__)
    // Freed memory held for use-after-free checks would be copied into every child.
    __sanitizer_purge_allocator();
#endif
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      saveForever(folder, fds[1]);
    }
    close(fds[1]);

    // Let one save complete, then kill at a random point of the next one.
    char ack;
    const bool acked = read(fds[0], &ack, 1) == 1;
    volatile unsigned spin = rng() % 1000000;  // a random delay without reading a clock
    while (spin > 0) {
      spin = spin - 1;
    }
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed with " << WEXITSTATUS(status);
    ASSERT_TRUE(acked) << "the writer never saved";
    if (fs::exists(fs::path(folder) / "saves.db-journal")) ++killedMidWrite;

    ::testing::internal::CaptureStderr();
    SqliteStore store(folder);
    std::optional<StoreValue> restored = store.read("game");
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(said, "") << "round " << round;
    ASSERT_FALSE(store.damagedCopy());
    ASSERT_TRUE(restored) << "round " << round << ": the completed save was lost";
    const int k = savedK(*restored);
    ASSERT_GT(k, known) << "round " << round << ": the completed save was lost";
    ASSERT_TRUE(restored->sameAs(stateOf(k))) << "round " << round << ": save " << k << " is mixed";
    known = k;
  }
  // Some kills must have struck inside a transaction (a tenth of them on a fast disk, more on
  // a slow one), or the test proved nothing.
  EXPECT_GE(killedMidWrite, 10);
  fs::remove_all(folder);
}
