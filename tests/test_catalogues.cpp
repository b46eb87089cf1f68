// The text catalogues of the data directory, read the way the game reads them.
#include <dirent.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support.h"

#include "mkdata.h" // the data builder's list of the posters the catalogues name

namespace {

using Record = std::vector<std::string>;

struct Catalogue_read {
  std::vector<Record> records;
  std::vector<std::string> rest; // fields after the last whole record
};

// Every field of a data file as read_field delivers it, in records of width fields.
Catalogue_read read_catalogue(const std::string& file, size_t width) {
  Catalogue_read read;
  const int handle = open_data_file(file.c_str());
  EXPECT_GE(handle, 0) << file;
  if (handle < 0)
    return read;
  std::vector<std::string> fields;
  char field[256];
  while (read_field(handle, field, sizeof field))
    fields.emplace_back(field);
  close_file(handle);
  size_t i = 0;
  for (; i + width <= fields.size(); i += width)
    read.records.emplace_back(fields.begin() + long(i), fields.begin() + long(i + width));
  read.rest.assign(fields.begin() + long(i), fields.end());
  return read;
}

struct Format {
  std::string file;
  size_t width;
  size_t least, most; // records the game expects
};

const std::vector<std::string> rental_codes = {"ADV", "KO1", "ACT", "SFI", "LIE",
                                               "ANS", "KRI", "FAN", "THR", "FAM",
                                               "KO2", "DRA", "WES", "MON", "HOR"};

std::vector<Format> all_formats() {
  std::vector<Format> formats = {
      {"ATCHARTS.DAT", 2, 25, 25}, {"HISCORE.DAT", 2, 10, 10},   {"WOCHARTS.DAT", 2, 251, 100000},
      {"REGIE.DAT", 3, 40, 280},   {"DARSTELL.DAT", 3, 80, 280}, {"STATISTE.DAT", 3, 8, 280},
      {"STUNTMEN.DAT", 3, 8, 280}, {"KAMERA.DAT", 3, 8, 280},    {"MUSIK.DAT", 3, 8, 280},
      {"FILM.DAT", 4, 1, 100000},  {"AKTUELL.MOV", 7, 250, 250},
  };
  for (const std::string& code : rental_codes)
    formats.push_back({code + ".MOV", 8, 20, 70});
  return formats;
}

bool all_digits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int digit_at(const std::string& text, size_t position) { // counted from 1
  return text[position - 1] - '0';
}

// The daily fees of the agent's negotiation.
int director_fee(const std::string& attributes) {
  int sum = 0;
  for (size_t i = 1; i <= 8; ++i)
    sum += digit_at(attributes, i);
  return sum * digit_at(attributes, 9) * 400;
}

int actor_fee(const std::string& attributes) {
  int sum = 0;
  for (size_t i = 2; i <= 5; ++i)
    sum += digit_at(attributes, i);
  return sum * digit_at(attributes, 6) * 600;
}

class Catalogues : public Machine_test {
protected:
  void SetUp() override {
    Machine_test::SetUp();
    std::snprintf(data_path, sizeof data_path, "%s", "DATA\\");
  }

  std::vector<Record> records_of(const std::string& file) {
    for (const Format& f : all_formats())
      if (f.file == file)
        return read_catalogue(file, f.width).records;
    ADD_FAILURE() << file;
    return {};
  }

  std::set<std::string> column(const std::string& file, size_t c) {
    std::set<std::string> values;
    for (const Record& r : records_of(file))
      values.insert(r[c]);
    return values;
  }
};

TEST_F(Catalogues, EveryFileReadsIntoTheRecordsTheGameExpects) {
  for (const Format& f : all_formats()) {
    const Catalogue_read read = read_catalogue(f.file, f.width);
    EXPECT_GE(read.records.size(), f.least) << f.file;
    EXPECT_LE(read.records.size(), f.most) << f.file;
    // A stray comma would shift every later field; at most the empty field
    // of a final field break may follow the last record.
    EXPECT_TRUE(read.rest.empty() || read.rest == std::vector<std::string>{""}) << f.file;
  }
}

TEST_F(Catalogues, FieldsFitACellAndHoldOnlyLettersTheFontsHave) {
  const std::string german = "\x81\x84\x8E\x94\x99\x9A\xE1"; // ü ä Ä ö Ö Ü ß
  for (const Format& f : all_formats())
    for (const Record& r : read_catalogue(f.file, f.width).records)
      for (const std::string& field : r) {
        EXPECT_LT(field.size(), 80u) << f.file << ": " << field;
        for (char c : field)
          EXPECT_TRUE((c >= 32 && c < 127) || german.find(c) != std::string::npos)
              << f.file << ": " << field;
      }
}

TEST_F(Catalogues, NumberFieldsAreDigitsInTheirRange) {
  const struct {
    std::string file;
    size_t column;
    long low, high;
  } numbers[] = {
      {"ATCHARTS.DAT", 1, 1, 2000000000}, {"HISCORE.DAT", 1, 0, 100000},
      {"WOCHARTS.DAT", 1, 10, 100},       {"REGIE.DAT", 2, 0, 99},
      {"DARSTELL.DAT", 2, 0, 99},         {"STATISTE.DAT", 1, 1, 10000000},
      {"STUNTMEN.DAT", 1, 1, 10000000},   {"KAMERA.DAT", 1, 1, 10000000},
      {"MUSIK.DAT", 1, 1, 10000000},      {"AKTUELL.MOV", 2, 5, 95},
  };
  auto check = [](const std::string& file, const std::vector<Record>& records, size_t c, long low,
                  long high) {
    for (const Record& r : records) {
      EXPECT_TRUE(all_digits(r[c])) << file << ": " << r[c];
      EXPECT_GE(std::atol(r[c].c_str()), low) << file << ": " << r[0];
      EXPECT_LE(std::atol(r[c].c_str()), high) << file << ": " << r[0];
    }
  };
  for (const auto& n : numbers)
    check(n.file, records_of(n.file), n.column, n.low, n.high);
  for (const std::string& code : rental_codes)
    check(code + ".MOV", records_of(code + ".MOV"), 3, 5, 95);
  // The charts and the high-score list come best first.
  for (const char* file : {"ATCHARTS.DAT", "HISCORE.DAT"}) {
    const std::vector<Record> list = records_of(file);
    for (size_t i = 1; i < list.size(); ++i)
      EXPECT_GE(std::atol(list[i - 1][1].c_str()), std::atol(list[i][1].c_str())) << file;
  }
}

TEST_F(Catalogues, AttributeTextsHoldAbilityDigitsAndKnownSpecialities) {
  const std::set<std::string> agent_codes = {"ac", "al", "ko", "kr", "ze", "li", "ho", "pr",
                                             "mo", "er", "un", "we", "dr", "ab", "th", "sa"};
  std::set<std::string> seen;
  for (const Record& r : records_of("REGIE.DAT")) {
    ASSERT_EQ(r[1].size(), 11u) << r[0];
    EXPECT_TRUE(all_digits(r[1].substr(0, 9))) << r[0];
    EXPECT_EQ(agent_codes.count(r[1].substr(9)), 1u) << r[0] << ": " << r[1];
    seen.insert(r[1].substr(9));
  }
  EXPECT_EQ(seen, agent_codes) << "every speciality has its director";
  int women = 0, men = 0;
  for (const Record& r : records_of("DARSTELL.DAT")) {
    ASSERT_EQ(r[1].size(), 6u) << r[0];
    EXPECT_TRUE(all_digits(r[1].substr(1))) << r[0];
    (r[1][0] == 'f' ? women : men) += 1;
  }
  EXPECT_GE(women, men / 2);
  EXPECT_GE(men, women / 2);
}

TEST_F(Catalogues, GenreCodesAreThoseTheArchiveNames) {
  const std::set<std::string> archive_codes = {"ad", "ab", "ac", "bi", "do", "dr", "er", "fa", "ho",
                                               "ki", "ko", "kg", "ze", "kr", "ku", "li", "mo", "ma",
                                               "mu", "pr", "sa", "sf", "th", "we", "un", "po"};
  for (const std::string& code : rental_codes)
    for (const Record& r : records_of(code + ".MOV"))
      EXPECT_EQ(archive_codes.count(r[2]), 1u) << r[1];
  for (const Record& r : records_of("AKTUELL.MOV"))
    EXPECT_EQ(archive_codes.count(r[1]), 1u) << r[0];
}

TEST_F(Catalogues, NamesAndTitlesTellThingsApart) {
  // Staff are looked up by name, films everywhere by title.
  const struct {
    std::string file;
    size_t column;
  } keys[] = {{"REGIE.DAT", 0},    {"DARSTELL.DAT", 0}, {"STATISTE.DAT", 0}, {"STUNTMEN.DAT", 0},
              {"KAMERA.DAT", 0},   {"MUSIK.DAT", 0},    {"FILM.DAT", 0},     {"AKTUELL.MOV", 0},
              {"WOCHARTS.DAT", 0}, {"ATCHARTS.DAT", 0}, {"HISCORE.DAT", 0}};
  for (const auto& k : keys) {
    const std::vector<Record> list = records_of(k.file);
    EXPECT_EQ(column(k.file, k.column).size(), list.size()) << k.file;
    for (const Record& r : list)
      EXPECT_FALSE(r[k.column].empty()) << k.file;
  }
  // A rented film goes into the archive beside films of other catalogues.
  std::set<std::string> titles = column("AKTUELL.MOV", 0);
  size_t listed = titles.size();
  for (const std::string& code : rental_codes) {
    const std::set<std::string> catalogue = column(code + ".MOV", 1);
    EXPECT_EQ(catalogue.size(), records_of(code + ".MOV").size()) << code;
    titles.insert(catalogue.begin(), catalogue.end());
    listed += catalogue.size();
  }
  EXPECT_EQ(titles.size(), listed);
  const std::set<std::string> regie = column("REGIE.DAT", 0);
  for (const std::string& name : column("DARSTELL.DAT", 0))
    EXPECT_EQ(regie.count(name), 0u) << name << " is both director and actor";
}

TEST_F(Catalogues, FeesRunFromAFirstProductionToTheStars) {
  std::vector<int> director_fees, actor_fees, free_directors, free_actors;
  for (const Record& r : records_of("REGIE.DAT")) {
    director_fees.push_back(director_fee(r[1]));
    if (r[2] == "0")
      free_directors.push_back(director_fee(r[1]));
  }
  for (const Record& r : records_of("DARSTELL.DAT")) {
    actor_fees.push_back(actor_fee(r[1]));
    if (r[2] == "0")
      free_actors.push_back(actor_fee(r[1]));
  }
  std::sort(director_fees.begin(), director_fees.end());
  std::sort(actor_fees.begin(), actor_fees.end());
  std::sort(free_directors.begin(), free_directors.end());
  std::sort(free_actors.begin(), free_actors.end());
  EXPECT_LT(director_fees.front(), 1000);
  EXPECT_GE(director_fees.back(), 120000);
  EXPECT_LE(director_fees.back(), 180000);
  EXPECT_LE(actor_fees.front(), 1200);
  EXPECT_GE(actor_fees.back(), 60000);
  // Every level of fee has its people: no gap of more than a factor of two.
  for (const std::vector<int>* fees : {&director_fees, &actor_fees})
    for (size_t i = 1; i < fees->size(); ++i)
      EXPECT_LE((*fees)[i], 2 * (*fees)[i - 1] + 1200);

  // A new studio has 20,000 DM and a first loan of up to ten times that; the
  // agent counts 50 shooting days. A director, a lead and a camera team must
  // fit, with a choice of people.
  ASSERT_GE(free_directors.size(), 3u);
  ASSERT_GE(free_actors.size(), 3u);
  const long budget = 20000 + 200000;
  long camera = 1L << 30;
  for (const Record& r : records_of("KAMERA.DAT"))
    camera = std::min(camera, std::atol(r[1].c_str()));
  EXPECT_LT(50L * (free_directors[2] + free_actors[2] + camera), budget);

  // Extras, stunt teams, camera teams and music from cheap to luxurious.
  for (const char* file : {"STATISTE.DAT", "STUNTMEN.DAT", "KAMERA.DAT", "MUSIK.DAT"}) {
    long low = 1L << 30, high = 0;
    for (const Record& r : records_of(file)) {
      low = std::min(low, std::atol(r[1].c_str()));
      high = std::max(high, std::atol(r[1].c_str()));
    }
    EXPECT_GE(high, 20 * low) << file;
  }
}

TEST_F(Catalogues, WeeklyChartsRunFromTensOfThousandsToMillions) {
  // A new film of quality q has q x (q / 10) x 4000 visitors, up to twice that.
  const auto first_week = [](long q) { return q * (q / 10) * 4000; };
  const std::vector<Record> pairs = records_of("WOCHARTS.DAT");
  ASSERT_GE(pairs.size(), 251u);
  long low = 1L << 40, high = 0;
  for (const Record& p : pairs) {
    const long s = first_week(std::atol(p[1].c_str()));
    low = std::min(low, s);
    high = std::max(high, 2 * s);
  }
  EXPECT_GE(low, 10000);
  EXPECT_LT(low, 100000);
  EXPECT_GE(high, 1000000);
  EXPECT_LT(high, 2147483647L);
  // The first chart run (half-month 12) takes 3 points per row of the
  // window of pairs 1..12: all twelve still draw visitors, and the
  // window spreads over a factor of ten.
  long first_low = 1L << 40, first_high = 0;
  for (size_t i = 1; i <= 12; ++i) {
    const long s = first_week(std::atol(pairs[i - 1][1].c_str()) - 3 * long(i));
    EXPECT_GE(s, 10000) << "row " << i;
    first_low = std::min(first_low, s);
    first_high = std::max(first_high, 2 * s);
  }
  EXPECT_GE(first_high, 10 * first_low);
  // The current releases are the films that join the charts: release k is
  // offered from the month in which pair k enters the window.
  const std::vector<Record> releases_list = records_of("AKTUELL.MOV");
  for (size_t k = 0; k < releases_list.size() && k < pairs.size(); ++k)
    EXPECT_EQ(releases_list[k][0], pairs[k][0]) << "release " << k + 1;
}

TEST_F(Catalogues, FilmographiesNameTheAgentsPeople) {
  const std::set<std::string> regie = column("REGIE.DAT", 0);
  const std::set<std::string> cast = column("DARSTELL.DAT", 0);
  std::map<std::string, int> titles_of;
  for (const Record& r : records_of("FILM.DAT")) {
    EXPECT_EQ(regie.count(r[1]), 1u) << r[0] << ": " << r[1];
    EXPECT_EQ(cast.count(r[2]), 1u) << r[0] << ": " << r[2];
    EXPECT_EQ(cast.count(r[3]), 1u) << r[0] << ": " << r[3];
    EXPECT_NE(r[2], r[3]) << r[0];
    for (size_t c = 1; c <= 3; ++c)
      ++titles_of[r[c]];
  }
  // The filmography box lists 15 titles at most.
  for (const auto& [name, count] : titles_of)
    EXPECT_LE(count, 15) << name;
  EXPECT_GE(titles_of.size(), (regie.size() + cast.size()) / 2);
  // A film of the filmography can be rented, and its card names the same director.
  std::map<std::string, std::string> directed_by;
  for (const std::string& code : rental_codes)
    for (const Record& r : records_of(code + ".MOV"))
      directed_by[r[1]] = r[5];
  for (const Record& r : records_of("FILM.DAT"))
    EXPECT_EQ(directed_by[r[0]], "Regie: " + r[1]) << r[0];
}

TEST_F(Catalogues, ExtrasCarryTheirHeadCountInTheName) {
  // The rating reads the digits of the extras' name as their head count.
  std::vector<int> counts;
  for (const Record& r : records_of("STATISTE.DAT")) {
    const std::string& name = r[0];
    EXPECT_EQ(name.find('-'), std::string::npos) << name;
    const size_t first = name.find_first_of("0123456789");
    ASSERT_NE(first, std::string::npos) << name;
    const size_t end = name.find_first_not_of("0123456789", first);
    EXPECT_EQ(name.find_first_of("0123456789", end), std::string::npos) << name;
    EXPECT_EQ(text_to_int(name.c_str()), std::atoi(name.c_str() + first)) << name;
    counts.push_back(text_to_int(name.c_str()));
  }
  // Crowds beyond 210 always lengthen a shoot, below 110 never.
  EXPECT_LT(*std::min_element(counts.begin(), counts.end()), 110);
  EXPECT_GT(*std::max_element(counts.begin(), counts.end()), 210);
}

TEST_F(Catalogues, EveryPosterTheCataloguesNameIsListedForThePictures) {
  const std::vector<std::string> list = referenced_pictures();
  const std::set<std::string> listed(list.begin(), list.end());
  EXPECT_EQ(listed.size(), list.size());
  std::set<std::string> used;
  for (const std::string& code : rental_codes)
    for (const Record& r : records_of(code + ".MOV")) {
      EXPECT_EQ(listed.count(r[0] + ".PCX"), 1u) << code << ": " << r[0];
      used.insert(r[0] + ".PCX");
    }
  if (!records_of("AKTUELL.MOV").empty())
    used.insert("ABC.PCX"); // the rental screen's name
  EXPECT_EQ(used, listed);
  for (const std::string& name : list) {
    const size_t dot = name.find('.');
    EXPECT_TRUE(dot >= 1 && dot <= 8 && name.substr(dot) == ".PCX") << name;
    EXPECT_EQ(std::string(upper_case(name.c_str())), name);
  }
}

TEST_F(Catalogues, TextsFitWhereTheScreensWriteThem) {
  const struct {
    std::string file;
    size_t column;
    int font;
    int width;
    std::string prefix;
  } places[] = {
      // agent's list (names of actresses as "Mrs. %s")
      {"REGIE.DAT", 0, 1, 195, "Mrs. "},
      {"DARSTELL.DAT", 0, 1, 195, "Mrs. "},
      // contract board: name and fee side by side in 140 pixels
      {"STATISTE.DAT", 0, 2, 110, ""},
      {"STUNTMEN.DAT", 0, 2, 110, ""},
      {"KAMERA.DAT", 0, 2, 110, ""},
      {"MUSIK.DAT", 0, 2, 110, ""},
      // office charts: weekly title before the visitors, all-time title
      {"WOCHARTS.DAT", 0, 1, 150, ""},
      {"ATCHARTS.DAT", 0, 1, 245, ""},
      // filmography box
      {"FILM.DAT", 0, 1, 285, ""},
      // current releases: title in the list, description, origin box
      {"AKTUELL.MOV", 0, 1, 298, ""},
      {"AKTUELL.MOV", 3, 1, 300, ""},
      {"AKTUELL.MOV", 4, 1, 300, ""},
      {"AKTUELL.MOV", 5, 1, 300, ""},
      {"AKTUELL.MOV", 6, 1, 86, ""},
      // high-score list
      {"HISCORE.DAT", 0, 0, 400, ""},
  };
  auto check = [](const std::string& file, const std::vector<Record>& records, size_t c, int font,
                  int width, const std::string& prefix) {
    select_font(font);
    for (const Record& r : records)
      EXPECT_LE(text_width((prefix + r[c]).c_str()), width) << file << ": " << r[c];
  };
  for (const auto& p : places)
    check(p.file, records_of(p.file), p.column, p.font, p.width, p.prefix);
  for (const std::string& code : rental_codes) {
    const std::vector<Record> list = records_of(code + ".MOV");
    check(code, list, 1, 1, 298, "");
    for (size_t c = 4; c <= 6; ++c)
      check(code, list, c, 1, 300, "");
    check(code, list, 7, 1, 86, "");
  }
  // The film wall writes the title in capitals between x 184 and the weeks at 492.
  select_font(1);
  for (const Record& r : records_of("AKTUELL.MOV"))
    EXPECT_LE(text_width(upper_case(r[0].c_str())), 250) << r[0];
}

TEST(Catalogue_builder, TwoRunsWriteTheSameBytes) {
  const std::string base = make_temp_dir("builds");
  const std::string first = base + "first", second = base + "second";
  for (const std::string& dir : {first, second}) {
    const int status = std::system(("'" FILMFABRIK_MKDATA "' '" + dir + "' > /dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir;
  }
  std::vector<std::string> names;
  if (DIR* d = ::opendir(first.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] != '.')
        names.emplace_back(e->d_name);
    ::closedir(d);
  }
  EXPECT_GE(names.size(), 26u);
  for (const std::string& name : names)
    EXPECT_EQ(read_host_file(first + "/" + name), read_host_file(second + "/" + name)) << name;
  std::error_code ignored;
  std::filesystem::remove_all(base, ignored);
}

} // namespace
