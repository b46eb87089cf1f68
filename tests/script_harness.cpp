#include "script_harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support.h"

namespace {

Script_run* current_run = nullptr;
std::string dump_path;

int capture_dump(const char* name) {
  if (std::strcmp(name, "stop") == 0) {
    game_over = 1;
    return 1;
  }
  current_run->dumps.push_back(current_fields());
  current_run->page1_at_dump.emplace_back(page1.pixels, page1.pixels + 640 * 480);
  current_run->page2_at_dump.emplace_back(page2.pixels, page2.pixels + 640 * 480);
  current_run->track_at_dump.push_back(current_track);
  return 1;
}

// The script ran out (or quit) before the procedure returned: the test has
// failed, and the process must not end as if it had passed.
void script_ran_out() {
  std::fprintf(stderr, "the script ended before the game procedure returned\n");
  std::fflush(stderr);
  std::_Exit(1);
}

} // namespace

Fields current_fields() {
  if (!dump_game_state_file(dump_path.c_str()))
    return {};
  const std::string text = read_host_file(dump_path);
  Fields fields;
  std::string field;
  for (char c : text) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  return fields;
}

Script_run run_under_script(const std::string& script, const std::function<void()>& body,
                            const std::string& data_dir) {
  const std::string dir = make_temp_dir("script");
  dump_path = dir + "dump.sav";
  // A long wait at the end: the script must not run out (that ends the process)
  // before the body has returned.
  write_host_file(dir + "script.txt", script + "\nwait 1000000000\n");
  const std::string script_path = dir + "script.txt";
  Host_options options;
  options.headless = true;
  options.data_dir = data_dir.c_str();
  options.script = script_path.c_str();
  platform_open(options);
  mouse_install_callback(mouse_callback);
  Script_run run;
  current_run = &run;
  set_dump_handler(capture_dump);
  set_quit_handler(script_ran_out);
  body();
  set_quit_handler(nullptr);
  set_dump_handler(nullptr);
  current_run = nullptr;
  // Back to a machine without a script, so nothing ends the test process.
  options.script = nullptr;
  platform_open(options);
  return run;
}
