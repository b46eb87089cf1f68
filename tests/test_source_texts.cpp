// The data builder's source texts (tools/mkdata/catalogues, music and scenes):
// how they are read, and that a broken one stops the builder with its file and
// line before it writes anything.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support.h"

#include "mkdata.h"

namespace {

namespace fs = std::filesystem;

TEST(Source_texts, LinesFallIntoBlocksWithTheirNumbers) {
  const std::string path = make_temp_dir("texts") + "t.txt";
  write_host_file(path, "# a comment\r\nkey: value  \r\n\n[first list]\n  Anna\n# x\n[B]\nÜbel\n");
  Source_text text;
  ASSERT_EQ(read_source_text(path, &text), 1);
  ASSERT_EQ(text.blocks.size(), 3u);
  EXPECT_EQ(text.blocks[0].name, "");
  ASSERT_EQ(text.blocks[0].lines.size(), 1u);
  EXPECT_EQ(text.blocks[0].lines[0].number, 2);
  EXPECT_EQ(text.blocks[0].lines[0].text, "key: value");
  EXPECT_EQ(text.blocks[1].name, "first list");
  EXPECT_EQ(text.blocks[1].number, 4);
  ASSERT_EQ(text.blocks[1].lines.size(), 1u);
  EXPECT_EQ(text.blocks[1].lines[0].number, 5);
  EXPECT_EQ(text.blocks[1].lines[0].text, "Anna");
  EXPECT_EQ(text.blocks[2].lines[0].text, "Übel");
  std::string key, value;
  // The separator splits the line and both halves are trimmed: "lead ability: 2" gives "lead
  // ability" and "2".
  EXPECT_TRUE(split_line("lead ability: 2", ':', &key, &value));
  EXPECT_EQ(key + "=" + value, "lead ability=2");
}

TEST(Source_texts, ABrokenLineIsRefused) {
  const std::string dir = make_temp_dir("texts");
  // Each text must be refused: a block name given twice, an unclosed bracket, a blank name, a byte
  // that is not UTF-8, a letter code page 437 lacks, and a control byte.
  for (const char* bytes : {"[a]\n[a]\n", "[\n", "[ ]\n", "Ann\xff\n", "Ānna\n", "a\tb\x01\n"}) {
    write_host_file(dir + "t.txt", bytes);
    Source_text text;
    EXPECT_EQ(read_source_text(dir + "t.txt", &text), 0) << bytes;
  }
  Source_text text;
  EXPECT_EQ(read_source_text(dir + "missing.txt", &text), 0);
}

// One fault to plant in a copy of the builder's texts, with the words its message must contain.
struct Broken_text {
  const char* file; // under tools/mkdata
  const char* from; // the first line holding it gets it replaced by to
  const char* to;
  const char* says;
  // Used when to adds lines: "[B]\nhold: 3" puts the unknown setting one line below the changed
  // one.
  int below = 0; // the fault stands this many lines below the changed one
};

// Binary mode keeps any CR bytes, so a copy differs from its source only in the replaced text.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A copy of the builder's source texts with one line changed (or the file
// removed when from is null); returns the changed line's number.
int break_copy(const std::string& copy, const Broken_text& broken) {
  // Paths are joined by plain concatenation, so copy must end in a separator, as make_temp_dir's
  // results do.
  for (const char* folder : {"catalogues", "music", "scenes"})
    fs::copy(fs::path(FILMFABRIK_SOURCE_DIR) / "tools/mkdata" / folder, fs::path(copy) / folder);
  const std::string path = copy + broken.file;
  // Zero tells the caller the message carries the file name alone, with no line.
  if (broken.from == nullptr) {
    fs::remove(path);
    return 0;
  }
  std::istringstream in(read_all(path));
  std::string line, text;
  int number = 0;
  // Only the first line holding from is changed; if none does, 0 comes back and the test's
  // assertion stops the case. Each line is written back with a newline, so a last line without one
  // gains it.
  for (int n = 1; std::getline(in, line); ++n) {
    const size_t at = line.find(broken.from);
    if (number == 0 && at != std::string::npos) {
      line.replace(at, std::string(broken.from).size(), broken.to);
      number = n;
    }
    text += line + "\n";
  }
  write_host_file(path, text);
  return number;
}

// Each case runs the real builder on its own broken copy and checks its exit status, its message
// and that no output exists.
TEST(Source_texts, TheBuilderNamesTheFileAndLineOfAFaultAndWritesNothing) {
  const Broken_text cases[] = {
      {"catalogues/services.txt", "Crash & Co. | 1000", "Crash & Co. 1000", "\"name | number\""},
      {"catalogues/services.txt", "Crash & Co.", "Crash, Co.", "a comma"},
      {"catalogues/adv.txt", "films: 44", "films: viele", "\"films\""},
      {"catalogues/adv.txt", "Ziel: %2", "Ziel: %4", "%1, %2 or %3"},
      {"catalogues/kri.txt", "countries:", "lands:", "unknown setting \"lands\""},
      {"catalogues/people.txt", "[name tails]", "[name tails", "[name]"},
      {"catalogues/people.txt", "Anna", "Ānna", "code page 437 lacks"},
      {"catalogues/hor.txt", nullptr, nullptr, "cannot be read"},
      {"catalogues/highscores.txt", "Kintopp Quarnbeck | 270", "Kintopp Quarnbeck | 999",
       "most points"},
      {"music/titel.txt", "melody: F3 B d4 |", "melody: F3 B d4 d |", "bar 1 has 432 ticks"},
      {"music/titel.txt", "chords: Bb | Gm |", "chords: Bb | Gx |", "chord quality Gx"},
      {"music/liebe.txt", "melody: ", "melody: C99999999999 ", "a note length beyond 999"},
      {"music/titel.txt", "form: AABA", "form: AACA", "no section C"},
      {"music/krimi.txt", "tempo:", "tempo: schnell ", "tempo"},
      {"music/horror.txt", "gate 95", "gate 500", "\"gate 500\" is out of range"},
      {"music/horror.txt", "steps x---", "steps y---", "a pattern of"},
      {"music/western.txt", "[B]", "[B]\nhold: 3", "unknown setting \"hold\"", 1},
      {"music/sf.txt", nullptr, nullptr, "cannot be read"},
      {"scenes/locations.txt", "acacia 50 160 84", "acacia 50 160", "acacia needs its h"},
      {"scenes/sets.txt", "torch 34 80", "torch 34 80 9", "more numbers than torch takes"},
      {"scenes/halls.txt", "mood cold", "mood gloomy", "mood knows no word gloomy"},
      {"scenes/costumes.txt", "club brown", "club 0x12345", "club knows no word 0x12345"},
      {"scenes/costumes.txt", "body 1.2 tan", "body 1.2 tan 0x102030", "more colours than body"},
      {"scenes/sets.txt", "wheel 232", "whee1 232", "no element whee1"},
      {"scenes/colours.txt", "sand: 0xf8d890", "sand: 0xf8d89", "not a colour 0xRRGGBB"},
      {"scenes/halls.txt", nullptr, nullptr, "cannot be read"},
  };
  // A fresh directory per case keeps one case's copy and output from reaching the next.
  for (const Broken_text& broken : cases) {
    const std::string base = make_temp_dir("broken");
    const int line = break_copy(base, broken);
    // A from text no longer found in the sources would otherwise test an unbroken copy.
    ASSERT_TRUE(broken.from == nullptr || line > 0) << broken.file;
    const std::string out = base + "DATA";
    // Paths are single-quoted for the shell and standard error goes to a file so the message can
    // be searched.
    const int status = std::system(
        ("'" FILMFABRIK_MKDATA "' --source '" + base + "' '" + out + "' 2> '" + base + "stderr'")
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << broken.file << " " << status;
    const std::string said = read_all(base + "stderr");
    const std::string where =
        broken.file + (line > 0 ? ":" + std::to_string(line + broken.below) : "") + ": ";
    EXPECT_NE(said.find(where), std::string::npos) << where << " in " << said;
    EXPECT_NE(said.find(broken.says), std::string::npos) << broken.says << " in " << said;
    // The output directory must not exist at all, showing the fault was found before anything was
    // written.
    EXPECT_FALSE(fs::exists(out)) << broken.file;
    fs::remove_all(base);
  }
}

} // namespace
