// Game paths, the field reader, whole-file loads and the writer.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "support.h"

namespace {

// Both data_path and save_path point at one temporary directory, so open_data_file and
// open_game_file find whatever a case writes with write_host_file(dir + name).
class Files : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    dir = make_temp_dir("files");
    use_prefix(data_path, dir);
    use_prefix(save_path, dir);
  }

  // The prefix buffers are taken to hold 100 bytes; the assertion stops a longer path from being
  // cut silently by snprintf. A failed ASSERT here returns only from this helper, so the calling
  // case records the failure and goes on.
  static void use_prefix(char* prefix, const std::string& path) {
    ASSERT_LT(path.size(), size_t(100));
    std::snprintf(prefix, 100, "%s", path.c_str());
  }

  // Every field read_field delivers (at most limit of them), in order.
  static std::vector<std::string> fields_of(int handle, size_t capacity = 80, int limit = 100) {
    std::vector<std::string> fields;
    // Eight spare bytes past capacity are filled with 'z' while read_field is only told capacity;
    // reading stops at the first 0 result or after limit fields, so a reader that never reports
    // the end cannot loop for ever.
    std::vector<char> buffer(capacity + 8, 'z');
    while (int(fields.size()) < limit && read_field(handle, buffer.data(), capacity))
      fields.emplace_back(buffer.data());
    return fields;
  }

  // Writes the bytes as T.DAT, opens it through the data path, collects every field and closes it
  // again, so each case starts the reader on a fresh file.
  std::vector<std::string> fields_of_file(const std::string& bytes, size_t capacity = 80) {
    write_host_file(dir + "T.DAT", bytes);
    const int handle = open_data_file("T.DAT");
    EXPECT_GE(handle, 0);
    std::vector<std::string> fields = fields_of(handle, capacity);
    close_file(handle);
    return fields;
  }

  std::string dir;
};

using Fields = std::vector<std::string>;

// A comma ends a field, and any run of \r and \n ends exactly one, so "a\n\r\n\rb" gives two
// fields; a trailing comma or line end adds one empty field, an empty file gives one empty field,
// and bytes above 127, semicolons and tabs stay inside a field.
TEST_F(Files, ReadFieldSplitsAtCommasAndRunsOfLineEnds) {
  const struct {
    const char* content;
    Fields fields;
  } cases[] = {
      {"a,b\r\n\r\nc", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"12\r\n", {"12", ""}},
      {"x,y", {"x", "y"}},
      {"x,y,", {"x", "y", ""}},
      {"a\nb\n", {"a", "b", ""}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r\r\rc", {"a", "b", "c"}},
      {"a\n\r\n\rb", {"a", "b"}},
      {"", {""}},
      {",", {"", ""}},
      {"Der Film, 1200\r\nZweiter Titel,33", {"Der Film", " 1200", "Zweiter Titel", "33"}},
      {"f\x81r \xe1;x\tz", {"f\x81r \xe1;x\tz"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fields_of_file(c.content), c.fields) << c.content;
}

// Once the end is reached, every later call returns 0 again and clears the buffer.
TEST_F(Files, ReadFieldKeepsReportingTheEndOnceReached) {
  write_host_file(dir + "T.DAT", "a,b");
  const int handle = open_data_file("T.DAT");
  char field[80];
  ASSERT_EQ(read_field(handle, field), 1);
  ASSERT_EQ(read_field(handle, field), 1);
  for (int i = 0; i < 3; ++i) {
    std::strcpy(field, "old");
    EXPECT_EQ(read_field(handle, field), 0);
    EXPECT_STREQ(field, ""); // the buffer is emptied even when nothing is left
  }
  close_file(handle);
}

// Non-digits inside a field are passed over, so "12x5" reads as 125 and "-3-" as -3; an empty
// field or "abc" still counts as read and gives 0. At the end of the file the result is 0 and the
// value is set to 0.
TEST_F(Files, ReadNumberReadsOneFieldAsANumber) {
  write_host_file(dir + "T.DAT", "12x5,-3-,,abc,123456789012345678901234567890,7");
  const int handle = open_data_file("T.DAT");
  const int32_t expected[] = {125, -3, 0, 0};
  for (const int32_t e : expected) {
    int32_t value = 99;
    EXPECT_EQ(read_number(handle, &value), 1);
    EXPECT_EQ(value, e);
  }
  int32_t value = 0;
  EXPECT_EQ(read_number(handle, &value), 1); // the long field is cut to 19 bytes ...
  EXPECT_EQ(read_number(handle, &value), 1); // ... and its rest skipped
  EXPECT_EQ(value, 7);
  value = 99;
  EXPECT_EQ(read_number(handle, &value), 0);
  EXPECT_EQ(value, 0);
  close_file(handle);
}

// With capacity 80 a 200-byte field keeps its first 79 bytes and the rest up to the next comma or
// line end is dropped, so the field after it reads whole, whichever separator ends the long one.
TEST_F(Files, ALongFieldIsCutAndItsRestSkipped) {
  const std::string long_field(200, 'L');
  const Fields fields =
      fields_of_file("kurz," + long_field + ",danach\r\n" + long_field + "\r\nende", 80);
  const Fields expected = {"kurz", std::string(79, 'L'), "danach", std::string(79, 'L'), "ende"};
  EXPECT_EQ(fields, expected);
  // Exactly 79 bytes still fit whole.
  EXPECT_EQ(fields_of_file(std::string(79, 'k') + ",x", 80), (Fields{std::string(79, 'k'), "x"}));
  // A small buffer gets its capacity less the terminating 0.
  EXPECT_EQ(fields_of_file("abcdef,gh", 4), (Fields{"abc", "gh"}));
}

TEST_F(Files, OpeningASecondFileStartsTheReaderAfresh) {
  write_host_file(dir + "A.DAT", "a1,a2,a3,a4");
  write_host_file(dir + "B.DAT", "b1,b2");
  const int a = open_data_file("A.DAT");
  char field[80];
  ASSERT_EQ(read_field(a, field), 1);
  ASSERT_EQ(read_field(a, field), 1);
  EXPECT_STREQ(field, "a2");
  const int b = open_game_file("B.DAT");
  ASSERT_GE(b, 0);
  EXPECT_EQ(fields_of(b), (Fields{"b1", "b2"}));
  close_file(a);
  close_file(b);
}

// The reader loads the whole file above picture_top and needs one byte more for its closing 0; a
// refused file delivers nothing, and the case checks four reads so that no later call picks up the
// rest.
TEST_F(Files, AFileLargerThanTheFreeScratchSpaceIsRefused) {
  // 100 bytes free: 99 bytes of file and the closing 0 fit, 100 bytes do not.
  const size_t free_bytes = 100;
  // Leaves exactly free_bytes between picture_top and the end of picture memory; fits is "a," plus
  // 97 'b', 99 bytes, so it loads and its long second field is cut to 79.
  picture_top = picture_memory + picture_memory_size - free_bytes;
  const std::string fits = "a," + std::string(free_bytes - 3, 'b');
  EXPECT_EQ(fields_of_file(fits), (Fields{"a", std::string(79, 'b')}));

  for (const size_t size : {free_bytes, free_bytes + 1, size_t{5000}}) {
    // Each file is size bytes: size - 1 'x' and a comma, so 100 bytes is the first size that
    // leaves no room for the closing 0.
    write_host_file(dir + "BIG.DAT", std::string(size - 1, 'x') + ",");
    const int handle = open_data_file("BIG.DAT");
    ASSERT_GE(handle, 0);
    char field[80] = "old";
    // Refused for good: later reads must not deliver the rest of the file.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(read_field(handle, field), 0) << size << " read " << i;
      EXPECT_STREQ(field, "");
    }
    close_file(handle);
  }
  // Nothing at all fits when picture memory is full.
  picture_top = picture_memory + picture_memory_size;
  // With picture_top at the very end not even the one-byte file "a" and its 0 fit, so both reads
  // return 0.
  write_host_file(dir + "T.DAT", "a");
  const int handle = open_data_file("T.DAT");
  char field[80];
  EXPECT_EQ(read_field(handle, field), 0);
  EXPECT_EQ(read_field(handle, field), 0);
  close_file(handle);
}

TEST_F(Files, TheReaderLoadsAtPictureTop) {
  // The 1000 bytes below picture_top are filled with a marker byte; after reading they must still
  // hold it, and the raw file bytes must sit at picture_top itself.
  picture_top = picture_memory + 1000;
  std::memset(picture_memory, 0x55, 1000);
  EXPECT_EQ(fields_of_file("eins,zwei"), (Fields{"eins", "zwei"}));
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(picture_memory[i], 0x55) << i;
  EXPECT_EQ(std::memcmp(picture_top, "eins,zwei", 9), 0);
}

// load_file copies a file of up to capacity bytes, an empty one included, and returns 1; a larger
// or missing file gives 0. The '#' bytes past capacity show that no size ever writes beyond it.
TEST_F(Files, LoadFileReadsWhatFitsAndRefusesMore) {
  constexpr size_t capacity = 16;
  uint8_t buffer[capacity + 8];
  const struct {
    size_t size;
    int result;
  } cases[] = {{0, 1}, {1, 1}, {capacity - 1, 1}, {capacity, 1}, {capacity + 1, 0}, {4000, 0}};
  for (const auto& c : cases) {
    std::string bytes;
    for (size_t i = 0; i < c.size; ++i)
      bytes += char('A' + i % 26);
    write_host_file(dir + "M.DAT", bytes);
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(load_file("M.DAT", buffer, capacity), c.result) << c.size;
    if (c.result == 1) {
      EXPECT_EQ(std::memcmp(buffer, bytes.data(), c.size), 0) << c.size;
    }
    for (size_t i = capacity; i < sizeof buffer; ++i)
      ASSERT_EQ(buffer[i], '#') << c.size;
  }
  EXPECT_EQ(load_file("MISSING.DAT", buffer, capacity), 0);
}

// open_game_file looks in the save directory first and then in the data directory, while
// open_data_file looks only in the data directory, so BOTH.DAT reads "save" one way and "data" the
// other.
TEST_F(Files, GameFilesAreLookedForInTheSaveThenTheDataDirectory) {
  const std::string save = make_temp_dir("save"), data = make_temp_dir("data");
  use_prefix(save_path, save);
  use_prefix(data_path, data);
  write_host_file(data + "ONLYDATA.DAT", "data");
  write_host_file(data + "BOTH.DAT", "data");
  write_host_file(save + "BOTH.DAT", "save");
  write_host_file(save + "ONLYSAVE.DAT", "save");

  const struct {
    const char* name;
    Fields game, data_file;
  } cases[] = {
      {"ONLYDATA.DAT", {"data"}, {"data"}},
      {"BOTH.DAT", {"save"}, {"data"}},
      {"ONLYSAVE.DAT", {"save"}, {}},
      {"NONE.DAT", {}, {}},
  };
  for (const auto& c : cases) {
    const int game = open_game_file(c.name);
    EXPECT_EQ(game >= 0, !c.game.empty()) << c.name;
    if (game >= 0) {
      EXPECT_EQ(fields_of(game), c.game) << c.name;
    }
    // close_file is called even when the open failed, so it has to accept a negative handle.
    close_file(game);
    const int d = open_data_file(c.name);
    EXPECT_EQ(d >= 0, !c.data_file.empty()) << c.name;
    if (d >= 0) {
      EXPECT_EQ(fields_of(d), c.data_file) << c.name;
    }
    close_file(d);
  }
  // An empty save path is the working directory.
  save_path[0] = 0;
  // With save_path empty the game lookup goes to the working directory and then the data
  // directory, neither of which holds ONLYSAVE.DAT.
  EXPECT_LT(open_game_file("ONLYSAVE.DAT"), 0);
}

TEST_F(Files, HostPathMapsDosNamesToHostFiles) {
  ::mkdir((dir + "sub").c_str(), 0755);
  // host_path maps a "DATA\" prefix in either case to platform_data_dir, turns backslashes into
  // slashes and matches an existing file or directory by case-blind name; an exact match wins over
  // another spelling, and a name with no file keeps its own spelling.
  write_host_file(dir + "atcharts.dat", "x");
  write_host_file(dir + "sub/Regie.Dat", "x");
  write_host_file(dir + "EXACT.DAT", "exact");
  write_host_file(dir + "exact.dat", "lower");
  const std::string data_dir = platform_data_dir();

  const struct {
    std::string prefix, name, path;
  } cases[] = {
      {"DATA\\", "NOSUCH.XYZ", data_dir + "/NOSUCH.XYZ"},
      {"data\\", "NOSUCH.XYZ", data_dir + "/NOSUCH.XYZ"},
      {"DATA\\UNTER\\", "NOSUCH.XYZ", data_dir + "/UNTER/NOSUCH.XYZ"},
      {dir, "ATCHARTS.DAT", dir + "atcharts.dat"},
      {dir + "SUB\\", "REGIE.DAT", dir + "sub/Regie.Dat"},
      {dir + "sub\\", "regie.dat", dir + "sub/Regie.Dat"},
      {dir, "EXACT.DAT", dir + "EXACT.DAT"},
      {dir, "exact.dat", dir + "exact.dat"},
      {dir, "NEW.SAV", dir + "NEW.SAV"},
      {"", "A\\B.DAT", "A/B.DAT"},
  };
  for (const auto& c : cases) {
    char out[512];
    ASSERT_EQ(host_path(c.prefix.c_str(), c.name.c_str(), out, sizeof out), 1) << c.name;
    EXPECT_EQ(std::string(out), c.path) << c.prefix << c.name;
  }
  // The file found by case is the one read.
  write_host_file(dir + "atcharts.dat", "Titel,100");
  const int handle = open_data_file("ATCHARTS.DAT");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(fields_of(handle), (Fields{"Titel", "100"}));
  close_file(handle);
}

TEST_F(Files, HostPathRefusesWhatDoesNotFit) {
  char out[512];
  const std::string name(200, 'N');
  // The limit is not the 512-byte buffer: a 55-byte prefix with a 200-byte name is accepted and a
  // 56-byte one refused, while the 8-byte buffer takes a 7-byte name with its 0 but not an 8-byte
  // one.
  EXPECT_EQ(host_path(std::string(55, 'p').c_str(), name.c_str(), out, sizeof out), 1);
  EXPECT_EQ(host_path(std::string(56, 'p').c_str(), name.c_str(), out, sizeof out), 0);
  char small[8];
  EXPECT_EQ(host_path("", "1234567", small, sizeof small), 1);
  EXPECT_EQ(host_path("", "12345678", small, sizeof small), 0);
}

TEST_F(Files, CreatedFilesReplaceTheOldOneOnlyWhenClosed) {
  write_host_file(dir + "SD1.SAV", "old,");
  // create_game_file writes into a temporary and close_file puts it in place of the target,
  // returning 1 on success; write_text returns the bytes written, 4 for "new," and 0 for "".
  const int handle = create_game_file("SD1.SAV");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(write_text(handle, "new,"), 4);
  EXPECT_EQ(write_text(handle, ""), 0);
  // Written but not closed, as when the program dies mid-save: the old file stands.
  EXPECT_EQ(read_host_file(dir + "SD1.SAV"), "old,");
  EXPECT_EQ(close_file(handle), 1);
  EXPECT_EQ(read_host_file(dir + "SD1.SAV"), "new,");
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"SD1.SAV"}); // no temporary left

  // A new file appears only when closed, too.
  const int fresh = create_game_file("SD2.SAV");
  write_text(fresh, "x");
  EXPECT_NE(::access((dir + "SD2.SAV").c_str(), F_OK), 0);
  EXPECT_EQ(close_file(fresh), 1);
  EXPECT_EQ(read_host_file(dir + "SD2.SAV"), "x");

  // Creating the file empties what was there.
  const int emptied = create_game_file("SD2.SAV");
  EXPECT_EQ(close_file(emptied), 1);
  EXPECT_EQ(read_host_file(dir + "SD2.SAV"), "");
}

TEST_F(Files, CreateFailsWhereNoFileCanBeMade) {
  // Creation gives -1 when the save directory does not exist or when the path names a plain file
  // instead of a directory.
  use_prefix(save_path, dir + "missing/");
  EXPECT_EQ(create_game_file("SD1.SAV"), -1);
  write_host_file(dir + "plain", "a file, not a directory");
  use_prefix(save_path, dir + "plain/");
  EXPECT_EQ(create_game_file("SD1.SAV"), -1);
}

TEST_F(Files, AWriteThatFailsLeavesTheOldFile) {
  write_host_file(dir + "SD3.SAV", "old,");
  const int handle = create_game_file("SD3.SAV");
  ASSERT_GE(handle, 0);
  {
    // While full_disk is in scope the write of "new," cannot complete; the handle keeps the
    // failure, so close_file after the scope still returns 0, leaves "old," and removes its
    // temporary.
    const Disk_limit full_disk(2);
    write_text(handle, "new,");
  }
  EXPECT_EQ(close_file(handle), 0);
  EXPECT_EQ(read_host_file(dir + "SD3.SAV"), "old,");
  EXPECT_EQ(entries_of(dir), std::vector<std::string>{"SD3.SAV"}); // no temporary left
}

// Every name a write could take for its temporary holds a link to another
// file: no writer follows one. The write fails, and the file linked to keeps
// its bytes; with a name free again the write goes through beside the links.
TEST_F(Files, NoWriteFollowsALinkAtATemporaryName) {
  // The victim lives in its own directory, so entries_of(dir) counts only the 100 links per
  // target, 400 for four targets.
  const std::string victim = make_temp_dir("victim") + "victim";
  write_host_file(victim, "unberührt");
  const std::string slot = dir + "SD1.SAV", dump = dir + "dump.sav", snapshot = dir + "bild.png",
                    whole = dir + "settings.ini";
  const auto link_every_name = [&victim](const std::string& target) {
    // temporary_path(target, attempt) gives the name a writer tries on each attempt; with all 100
    // taken by links, each of the four writers returns 0.
    for (int attempt = 0; attempt < 100; ++attempt)
      ASSERT_EQ(::symlink(victim.c_str(), temporary_path(target, attempt).c_str()), 0);
  };
  for (const std::string& target : {slot, dump, snapshot, whole})
    link_every_name(target);
  EXPECT_EQ(save_game(1), 0);
  EXPECT_EQ(dump_game_state_file(dump.c_str()), 0);
  EXPECT_EQ(write_snapshot(snapshot.c_str()), 0);
  EXPECT_EQ(write_file_atomically(whole.c_str(), "x=1\n", 4), 0);
  EXPECT_EQ(read_host_file(victim), "unberührt");
  EXPECT_EQ(entries_of(dir).size(), size_t(400)); // the links, nothing else
  for (const std::string& target : {slot, dump, snapshot, whole})
    ::unlink(temporary_path(target, 0).c_str());
  EXPECT_EQ(save_game(1), 1);
  EXPECT_EQ(dump_game_state_file(dump.c_str()), 1);
  EXPECT_EQ(write_snapshot(snapshot.c_str()), 1);
  EXPECT_EQ(write_file_atomically(whole.c_str(), "x=1\n", 4), 1);
  EXPECT_EQ(read_host_file(victim), "unberührt");
  // The global ::fields_of splits text, unlike the fixture's fields_of, which takes a handle; a
  // full save comes to 1149 fields.
  EXPECT_EQ(::fields_of(read_host_file(slot)).size(), size_t(1149));
  EXPECT_EQ(read_host_file(whole), "x=1\n");
}

// Only a regular file or nothing is replaced: a directory, a link or a FIFO
// at the target is refused with a message naming it, and stays as it was.
TEST_F(Files, OnlyARegularFileOrNothingIsReplaced) {
  const std::string victim = make_temp_dir("victim") + "victim";
  write_host_file(victim, "unberührt");
  ::mkdir((dir + "SD1.SAV").c_str(), 0755);
  write_host_file(dir + "SD1.SAV/inside", "bleibt");
  ASSERT_EQ(::symlink(victim.c_str(), (dir + "SD2.SAV").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir + "SD3.SAV").c_str(), 0644), 0);
  for (int slot = 1; slot <= 3; ++slot) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(save_game(slot), 0) << slot;
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(dir + "SD" + std::to_string(slot) + ".SAV"), std::string::npos)
        << message;
  }
  const std::string device = make_temp_dir("device") + "GERAET";
  // make_device_node may not be able to make a device here; then the device case is skipped and
  // its later check passes at once.
  const bool have_device = make_device_node(device);
  testing::internal::CaptureStderr();
  if (have_device) {
    EXPECT_EQ(dump_game_state_file(device.c_str()), 0);
  }
  EXPECT_EQ(write_snapshot((dir + "SD2.SAV").c_str()), 0);
  testing::internal::GetCapturedStderr();
  struct stat st;
  EXPECT_TRUE(::lstat((dir + "SD1.SAV").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  EXPECT_TRUE(::lstat((dir + "SD2.SAV").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_TRUE(::lstat((dir + "SD3.SAV").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
  EXPECT_TRUE(!have_device || (::lstat(device.c_str(), &st) == 0 && S_ISCHR(st.st_mode)));
  EXPECT_EQ(read_host_file(dir + "SD1.SAV/inside"), "bleibt");
  EXPECT_EQ(read_host_file(victim), "unberührt");
  EXPECT_EQ(entries_of(dir), (std::vector<std::string>{"SD1.SAV", "SD2.SAV", "SD3.SAV"}));

  // A link put at the target while the file is being written is not replaced either.
  const std::string late = dir + "SPAET.DAT";
  // The link is put at the target after the write but before close_file, so the check at close
  // refuses it, returns 0, leaves the link, and removes the temporary, leaving four entries.
  const int handle = create_file(late.c_str());
  ASSERT_GE(handle, 0);
  write_text(handle, "neu");
  ASSERT_EQ(::symlink(victim.c_str(), late.c_str()), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(close_file(handle), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(::lstat(late.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
  EXPECT_EQ(read_host_file(victim), "unberührt");
  EXPECT_EQ(entries_of(dir).size(), size_t(4));
}

// What a killed write leaves behind goes the next time the same file is
// written; the temporary of a writer that still runs stays.
TEST_F(Files, TemporariesOfKilledWritesGoWithTheNextWrite) {
  // The pipe makes the parent wait until a child has created its temporary and written to it, so
  // its entries can be counted before the child is killed.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const auto half_written = [&ready] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int handle = create_game_file("SD1.SAV");
      write_text(handle, "halb");
      ::write(ready[1], "x", 1);
      ::pause(); // killed here, mid-save
      ::_exit(0);
    }
    char c;
    EXPECT_EQ(::read(ready[0], &c, 1), 1);
    return pid;
  };
  const pid_t running = half_written();
  const std::vector<std::string> running_only = entries_of(dir);
  ASSERT_EQ(running_only.size(), size_t(1));
  const pid_t killed = half_written();
  ::kill(killed, SIGKILL);
  ::waitpid(killed, nullptr, 0);
  std::vector<std::string> both = entries_of(dir);
  ASSERT_EQ(both.size(), size_t(2));
  // Of the two temporaries, the one that is not the running writer's is the killed child's.
  const std::string killed_temporary = both[0] == running_only[0] ? both[1] : both[0];
  // A directory with a temporary's name is not a writer's and is left alone.
  const std::string odd = killed_temporary + "7";
  ::mkdir((dir + odd).c_str(), 0755);

  // This save removes the killed writer's temporary but keeps the running writer's and the odd
  // directory; after the running child is killed too, the next save removes its temporary as well.
  EXPECT_EQ(save_game(1), 1);
  std::vector<std::string> left = entries_of(dir);
  EXPECT_EQ(left.size(), size_t(3)); // SD1.SAV, the running writer's temporary, the directory
  EXPECT_EQ(std::count(left.begin(), left.end(), killed_temporary), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), odd), 1);

  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  EXPECT_EQ(save_game(1), 1);
  EXPECT_EQ(entries_of(dir), (std::vector<std::string>{"SD1.SAV", odd}));
  ::close(ready[0]);
  ::close(ready[1]);
}

// Reading never blocks and reads only regular files: a FIFO without a
// writer, a device and a directory are refused at once.
TEST_F(Files, OnlyRegularFilesAreRead) {
  // A FIFO, a directory and a link to /dev/zero must each give -1 from open_data_file, open_file
  // and read_small_file at once; an ordinary open of a FIFO with no writer would block.
  ASSERT_EQ(::mkfifo((dir + "FIFO.DAT").c_str(), 0644), 0);
  ::mkdir((dir + "ORDNER.DAT").c_str(), 0755);
  ASSERT_EQ(::symlink("/dev/zero", (dir + "NULLEN.DAT").c_str()), 0);
  write_host_file(dir + "GUT.DAT", "a,b,");
  for (const char* name : {"FIFO.DAT", "ORDNER.DAT", "NULLEN.DAT"}) {
    EXPECT_EQ(open_data_file(name), -1) << name;
    EXPECT_EQ(open_file((dir + name).c_str()), -1) << name;
    char text[16];
    EXPECT_EQ(read_small_file((dir + name).c_str(), text, sizeof text), -1) << name;
  }
  const int handle = open_data_file("GUT.DAT");
  ASSERT_GE(handle, 0);
  EXPECT_EQ(fields_of(handle), (std::vector<std::string>{"a", "b", ""}));
  close_file(handle);
}

// write_field appends a comma and returns the bytes written with it; a comma becomes ';', each \r
// or \n a space, and a control byte a space, while DOS letters above 127 stay.
TEST_F(Files, WriteFieldKeepsEveryTextOneField) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"Name", "Name,"},
      {"", ","},
      {"Meier, Schulze & Co", "Meier; Schulze & Co,"},
      {"zwei\r\nZeilen", "zwei  Zeilen,"},
      {",", ";,"},
      {"\x01"
       "eins",
       " eins,"},
      {"für"_dos, "für,"_dos},
  };
  const int handle = create_game_file("W.DAT");
  std::string expected;
  for (const auto& c : cases) {
    EXPECT_EQ(write_field(handle, c.text), int(std::strlen(c.written))) << c.text;
    expected += c.written;
  }
  ASSERT_EQ(close_file(handle), 1);
  EXPECT_EQ(read_host_file(dir + "W.DAT"), expected);

  // Read back, every text is one field again.
  const int in = open_game_file("W.DAT");
  const Fields fields = fields_of(in);
  close_file(in);
  // Every text reads back as one field, plus one empty field after the last comma.
  ASSERT_EQ(fields.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string w = cases[i].written;
    EXPECT_EQ(fields[i], w.substr(0, w.size() - 1));
  }
  EXPECT_EQ(fields.back(), "");
}

} // namespace
