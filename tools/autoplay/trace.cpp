// The trace: every input with its tick as a headless script, so that
// `filmfabrik --headless --script TRACE --sound none` plays the same game.
#include <cstdio>
#include <string>

#include "autoplay.h"

namespace {

FILE* trace_file = nullptr;
int32_t last_event = -1; // the tick the script's waits count from

} // namespace

void trace_open(const std::string& path) {
  trace_file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  last_event = -1;
  if (!path.empty() && trace_file == nullptr)
    std::fprintf(stderr, "autoplay: cannot write the trace %s\n", path.c_str());
  if (trace_file != nullptr)
    std::fprintf(trace_file,
                 "# autoplay seed %u, %d years, level %d%s: replay with\n"
                 "# filmfabrik --headless --script THIS --sound none\n"
                 "# in a directory that holds an empty save directory %s\n",
                 autoplay.seed, autoplay.years, autoplay.level, autoplay.monkey ? ", monkey" : "",
                 autoplay.save.c_str());
}

// The script's first step runs at the clock's first advance, where the player first looks.
void trace_begin(int32_t now) {
  if (last_event < 0)
    last_event = now;
}

// A command at its tick: the ticks since the one before are a wait.
void trace_event(int32_t now, const std::string& command) {
  if (trace_file == nullptr)
    return;
  if (now > last_event)
    std::fprintf(trace_file, "wait %d\n", now - last_event);
  last_event = now;
  std::fprintf(trace_file, "%s\n", command.c_str());
}

void trace_close() {
  if (trace_file == nullptr)
    return;
  std::fclose(trace_file);
  trace_file = nullptr;
}
